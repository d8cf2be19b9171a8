#pragma once

#include "tests/support/EngineFixture.h"

using FrameworkTest = EngineFixture;
