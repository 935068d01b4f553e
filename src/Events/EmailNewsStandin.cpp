// Until the e-mails exist no news is kept and no e-mail is shown; the
// family news' record block is kept as loaded by the record-block table,
// which these hooks are not in yet.
#include "Events/EmailNews.h"
#include "Events/EmailNewsStandin.h"

bool CEmailNews::Load(const u8*) { return true; }
bool CEmailNews::Save(u8*) { return true; }

void CEmailNews::Reset() { ++EmailNewsStandin::State().iResets; }

void CEmailNews::AddNews(i32 iKind, i32, const char*)
{
    ++EmailNewsStandin::State().iAdded;
    EmailNewsStandin::State().iLastKind = iKind;
}

void CEmailNews::ShowEmail(vyoScene*, i32) {}
void ShowRelativeEmail(vyoScene*) {}
