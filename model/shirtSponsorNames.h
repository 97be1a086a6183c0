#pragma once
// Names of the shirt sponsors, which the team details file carries as a 16-bit id.

#include <cstdint>

// The name of sponsor 1-70; "-" for any other id.
const char* getShirtSponsorName(int32_t id);
