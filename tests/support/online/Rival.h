#pragma once

#include "client/request/Form.h"
#include "scene/Simulation.h"

/// Another player, who registers and plays through the real endpoints of the running server.
class Rival {
public:
    Rival(scene::Simulation& simulation, const QString& name);

    /// One game in the current tournament.
    void PlayTournament(int rank, int points);
    /// One daily hand, won for so many points.
    void PlayDaily(int points);

private:
    /// Runs until the reply is there. Throws when the server refuses.
    template <class Reply>
    Reply Ask(const QString& url, client::Form form);
    /// An entry, and then its result.
    void Play(const QString& url, int eventId, int rank, int points);

    scene::Simulation& simulation_;
    QString generateId_;
};
