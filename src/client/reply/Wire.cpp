/*
 * Notes the real time at which a stamp is made and counts a given number of seconds down from it.
 */
#include "client/reply/Wire.h"

#include "scene/Runtime.h"

namespace client {

RestData::RestData() : updateRealtimeSinceStartup(static_cast<float>(scene::Time().realNow)) {}

float RestData::Span() const {
    return static_cast<float>(scene::Time().realNow) - updateRealtimeSinceStartup;
}

float RestData::GetRest(float restTime) const {
    return std::max(restTime - Span(), 0.0f);
}

}  // namespace client
