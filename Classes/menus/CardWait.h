// CardWait: a level card whose operation's pictures and sounds are still on their way. The card
// shows a spinning ring and how far they have come, or, when they could not be fetched, says so
// and a tap tries again; the operation starts only once they are all here, so it never shows a
// picture that is still missing.
#pragma once

#include <functional>

namespace engine {
class Sprite;
}

namespace CardWait {

// Whether the operation of `level` can start now. If not, the card waits on its own and calls
// `whenReady` once everything is here, unless it was flipped to another level or left first.
// Asking again (another tap) after the fetch failed tries it again.
bool ready(engine::Sprite& card, int level, std::function<void()> whenReady);

}  // namespace CardWait
