// Temporary: the silent flag belongs to the game record, which is not built
// yet; until it is, nothing is fast-forwarded and the flag reads clear.
bool HouseSilentFlag()
{
    return false;
}
