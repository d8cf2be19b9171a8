#pragma once

// Turns the fixture description into a week of demo documents around the current day.
//
// Days run from DaysBefore days before today to DaysAfter days after, today taken from the engine's clock
// in the process's time zone, and kick-off times are device-local times of those days (stored in UTC). A
// match whose duration has passed by now is finished: it has scores and graded predictions (Win or Loss);
// every other match has no score and undecided predictions. Each match gets the tiers of the next tier
// pattern, so a day holds free, ad-locked and VIP predictions.
//
// The fixtures of a day (pairings, kick-offs, scores, prediction texts) follow from its date alone, so the
// same day always shows the same events. The document ids are GUID texts drawn from `idSeed`.

#include "client/demo/DemoDataSet.h"
#include "client/demo/DemoFixtures.h"

#include <cstdint>

namespace Client::Demo {

class DemoDataGenerator {
public:
    // The fixtures must be free of problems (DemoFixtures::Problem).
    static DemoDataSet Generate(const DemoFixtures& fixtures, std::uint64_t idSeed);
};

} // namespace Client::Demo
