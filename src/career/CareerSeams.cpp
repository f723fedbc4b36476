/*
 * Gives the studio the career's customer count, read afresh each call.
 */
#include "career/CareerSeams.h"

#include "career/rules/RewardCollector.h"

int CareerSeams::Studio::rewardCount() const {
    return career::RewardCollector::NoOfCust;
}
