#include "Events/EmailNews.h"
#include "Events/EmailNewsStandin.h"

void CEmailNews::Reset() { ++EmailNewsStandin::State().iResets; }

void CEmailNews::AddNews(i32 iKind, i32, const char*)
{
    ++EmailNewsStandin::State().iAdded;
    EmailNewsStandin::State().iLastKind = iKind;
}
