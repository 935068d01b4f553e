// The island events of cleaning crews, a collector, trainers and troubles of the house.
// Until an event's class is written here it is a stand-in that never fires.
#include "Events/IslandEventGroup.h"

ISLAND_EVENT_STANDIN(ServicesAndTroubles, LandscapingServices)
ISLAND_EVENT_STANDIN(ServicesAndTroubles, HouseKeepingServices)
ISLAND_EVENT_STANDIN(ServicesAndTroubles, TotalHouseCarePackageServices)
ISLAND_EVENT_STANDIN(ServicesAndTroubles, TheCollector)
ISLAND_EVENT_STANDIN(ServicesAndTroubles, TheWaterPressureSurge)
ISLAND_EVENT_STANDIN(ServicesAndTroubles, ProfessionalCareerTraining)
ISLAND_EVENT_STANDIN(ServicesAndTroubles, TheTrainer)
ISLAND_EVENT_STANDIN(ServicesAndTroubles, TheCookingClass)
ISLAND_EVENT_STANDIN(ServicesAndTroubles, ThePowerFailure)
ISLAND_EVENT_STANDIN(ServicesAndTroubles, CareerChangeCouncelor)
ISLAND_EVENT_STANDIN(ServicesAndTroubles, TheRareBird)
ISLAND_EVENT_STANDIN(ServicesAndTroubles, TheSchoolFundraiser)
ISLAND_EVENT_STANDIN(ServicesAndTroubles, Fruitcakes)
