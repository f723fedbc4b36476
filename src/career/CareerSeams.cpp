#include "career/CareerSeams.h"

#include "career/rules/DeliveryPayout.h"
#include "career/rules/RewardCollector.h"
#include "shell/DocumentClass.h"

void CareerSeams::StartUp::afterSavedGameLoad() {
    if (DocumentClass::sqlConn) career::DeliveryPayout::settleInterruptedDeliveries(*DocumentClass::sqlConn);
}

int CareerSeams::Studio::rewardCount() const {
    return career::RewardCollector::NoOfCust;
}
