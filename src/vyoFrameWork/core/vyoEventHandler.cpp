/*
 * Returns false from each default, so derived handlers override only what they use.
 */
#include "core/vyoEventHandler.h"

bool vyoEventHandler::OnMouse(i32, vyoPoint) { return false; }
bool vyoEventHandler::OnKey(i32, i32, i32) { return false; }
bool vyoEventHandler::OnNotify(i32, i32) { return false; }
