#pragma once
// VoteScreenRules: the rules of the voting screen (VoteScreen) that are not view code: the hearts
// given to the entry on show, what Next does with them, and the batch of ratings the vote post sends.
// A Ballot is the screen's own state for one page; the screen draws and sends what it answers.
//
// A batch is decided once: the Next that rates the last entry at hand closes it, and every later
// post of the page (after a missing connection or a failed post) sends that same text, so no pair is
// sent twice. One post is in flight at a time, and after the answer Next does nothing.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "shell/contestWire/ContestWire.h"

namespace votescreen {

constexpr int kHearts = 10;

struct Ballot {
    int32_t rating = 0;                        // the hearts in hand, 0 for none
    std::vector<contestwire::Rating> ratings;  // the rated entries, in order
    bool decided = false;                      // the batch is closed: Next posts it
    bool sending = false;                      // a post is in flight
    bool answered = false;                     // the server answered the post
};

// What a press of Next leads to.
enum class Next {
    ignored,    // a post in flight, or answered: nothing happens
    needHeart,  // no heart given: the "nextAlert" dialog, nothing recorded
    showNext,   // rated: hearts cleared, the next entry shown
    post,       // the batch is decided: the vote post goes out
};
// entryId: the entry on show; arrived: the entries whose pictures are at hand (voteImageSeqArr);
// voteCounter: GameObj::voteCounter, raised by each recorded rating.
Next pressNext(Ballot& ballot, const std::string& entryId, std::size_t arrived, int32_t& voteCounter);

// The vote post's text: "image_id,<id>,vote,<hearts>," for each rated entry.
std::string votesText(const Ballot& ballot);

// The position on Next's counter: voteCounter + 1 of the page size ("3/10").
std::string positionText(int32_t voteCounter, std::size_t pageSize);

// The hearts filled for a rating: hearts 1 to rating (1 based), of kHearts.
inline bool heartFilled(int heart, int32_t rating) {
    return heart >= 1 && heart <= rating;
}

}  // namespace votescreen
