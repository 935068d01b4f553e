// The island events of social-network notices, a joke, spam and letters from old friends and the neighbour.
// Until an event's class is written here it is a stand-in that never fires.
#include "Events/IslandEventGroup.h"

ISLAND_EVENT_STANDIN(NoticesAndSpam, TheSecretAdmirer)
ISLAND_EVENT_STANDIN(NoticesAndSpam, IAteSoup)
ISLAND_EVENT_STANDIN(NoticesAndSpam, IAmOnABoat)
ISLAND_EVENT_STANDIN(NoticesAndSpam, SoManyBabies)
ISLAND_EVENT_STANDIN(NoticesAndSpam, OhSoClever)
ISLAND_EVENT_STANDIN(NoticesAndSpam, StatusSingle)
ISLAND_EVENT_STANDIN(NoticesAndSpam, ILostMyPants)
ISLAND_EVENT_STANDIN(NoticesAndSpam, Boring)
ISLAND_EVENT_STANDIN(NoticesAndSpam, Likes)
ISLAND_EVENT_STANDIN(NoticesAndSpam, TheSpam1)
ISLAND_EVENT_STANDIN(NoticesAndSpam, TheSpamBiggerBrain)
ISLAND_EVENT_STANDIN(NoticesAndSpam, TheSpamNigerianLottery)
ISLAND_EVENT_STANDIN(NoticesAndSpam, TheSpamCarInsurance)
ISLAND_EVENT_STANDIN(NoticesAndSpam, TheSpamWhatsWhat)
ISLAND_EVENT_STANDIN(NoticesAndSpam, TheOldFriendGood)
ISLAND_EVENT_STANDIN(NoticesAndSpam, TheOldFriendBad)
ISLAND_EVENT_STANDIN(NoticesAndSpam, TheOldFriendAngry)
ISLAND_EVENT_STANDIN(NoticesAndSpam, TheNeighborCollectible)
ISLAND_EVENT_STANDIN(NoticesAndSpam, TheNeighborWeather)
ISLAND_EVENT_STANDIN(NoticesAndSpam, TheNeighborHammock)
