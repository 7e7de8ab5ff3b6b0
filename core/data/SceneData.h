// The shipped content/scene.json as a record: the values a scene editor would hold for the
// managers (sea colours and prices, money-box multiples, the wheel's diamond
// segments, box prices, challenge targets, the first daily-task list and sign-in
// calendar, colours). Member names are the managers' field names. Read and written
// with the same JSON rules as the saved model (core/data/RecordJson.h).
#pragma once

#include <vector>

#include "core/data/DailyRecords.h"
#include "core/data/SkillData.h"

namespace core {

// An opaque colour, channels from 0 to 1.
struct SceneColor {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit("r", self.r);
        visit("g", self.g);
        visit("b", self.b);
        visit("a", self.a);
    }
};

struct SceneData {
    std::vector<SceneColor> seasColor;        // one per sea point
    std::vector<core::Spend> spends;          // entry i: from sea point i + 1 to i + 2
    std::vector<int> moneyBoxMultiple;        // one is drawn per money box
    std::vector<int> diamondsIndex;           // wheel segments that carry a diamond
    std::vector<int> boxNeedMoney;            // diamond price of each box level
    std::vector<int> challengeFishTargetNum;  // the possible challenge targets
    core::DailyTaskData dailyTaskData;        // the daily list before the first save
    core::SignInData signInData;              // the calendar before the first save
    SceneColor colorRed;                      // prices the player cannot pay, crits
    SceneColor colorWhite;                    // prices the player can pay
    std::vector<SceneColor> colors;           // equipment box title by box level
    std::vector<float> wideningAngleValue;    // canvas zoom by boat level - 1
    int equipmentSlotCount = 0;               // goods that can be equipped at once

    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit("seasColor", self.seasColor);
        visit("spends", self.spends);
        visit("moneyBoxMultiple", self.moneyBoxMultiple);
        visit("diamondsIndex", self.diamondsIndex);
        visit("boxNeedMoney", self.boxNeedMoney);
        visit("challengeFishTargetNum", self.challengeFishTargetNum);
        visit("dailyTaskData", self.dailyTaskData);
        visit("signInData", self.signInData);
        visit("colorRed", self.colorRed);
        visit("colorWhite", self.colorWhite);
        visit("colors", self.colors);
        visit("wideningAngleValue", self.wideningAngleValue);
        visit("equipmentSlotCount", self.equipmentSlotCount);
    }
};

// One rectangle of the sea where fish enter, in canvas units, and the edge it
// lies on (CreateFishArrow: 0 top, 1 right, 2 bottom, 3 left).
struct SeaArea {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
    int arrow = 0;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit("x", self.x);
        visit("y", self.y);
        visit("width", self.width);
        visit("height", self.height);
        visit("arrow", self.arrow);
    }
};

// The optional "seaLayout" member of scene.json: the two single-fish spawn areas
// and the shoal entry areas.
struct SeaLayout {
    std::vector<SeaArea> createFishControllers;
    std::vector<SeaArea> createFishChecks;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit("createFishControllers", self.createFishControllers);
        visit("createFishChecks", self.createFishChecks);
    }
};

}  // namespace core
