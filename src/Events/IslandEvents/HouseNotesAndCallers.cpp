// The island events of papers found in the house, callers at the door, family occasions and messes.
// Until an event's class is written here it is a stand-in that never fires.
#include "Events/IslandEventGroup.h"

ISLAND_EVENT_STANDIN(HouseNotesAndCallers, TheNCA)
ISLAND_EVENT_STANDIN(HouseNotesAndCallers, TheAngryNote)
ISLAND_EVENT_STANDIN(HouseNotesAndCallers, TheSadNote)
ISLAND_EVENT_STANDIN(HouseNotesAndCallers, TheRoomSpecification)
ISLAND_EVENT_STANDIN(HouseNotesAndCallers, TheRSVP)
ISLAND_EVENT_STANDIN(HouseNotesAndCallers, TheFuneralBook)
ISLAND_EVENT_STANDIN(HouseNotesAndCallers, TheAdoptionResponse)
ISLAND_EVENT_STANDIN(HouseNotesAndCallers, TheDeed)
ISLAND_EVENT_STANDIN(HouseNotesAndCallers, TheEarthquake)
ISLAND_EVENT_STANDIN(HouseNotesAndCallers, TheNAS)
ISLAND_EVENT_STANDIN(HouseNotesAndCallers, TheBirdwatcherSociety)
ISLAND_EVENT_STANDIN(HouseNotesAndCallers, AllergySeason)
ISLAND_EVENT_STANDIN(HouseNotesAndCallers, AdoptionDay)
ISLAND_EVENT_STANDIN(HouseNotesAndCallers, TVNight)
ISLAND_EVENT_STANDIN(HouseNotesAndCallers, BBQParty)
ISLAND_EVENT_STANDIN(HouseNotesAndCallers, TheBrokenWindow)
ISLAND_EVENT_STANDIN(HouseNotesAndCallers, ThePhotoContest)
ISLAND_EVENT_STANDIN(HouseNotesAndCallers, TheCommunityAssociation)
ISLAND_EVENT_STANDIN(HouseNotesAndCallers, TheBlowingTrash)
ISLAND_EVENT_STANDIN(HouseNotesAndCallers, TheLawnService)
