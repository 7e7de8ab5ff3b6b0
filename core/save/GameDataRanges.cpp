#include "core/save/GameDataRanges.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace core {
namespace {

int Count(std::size_t size) {
    return static_cast<int>(std::min<std::size_t>(size, 0x7fffffff));
}

// A maximum of 0 or less is one the content never set (a model built without the
// shipped content): it bounds nothing.
constexpr int kNoMaximum = std::numeric_limits<int>::max();
int Maximum(int maxLevel) {
    return maxLevel > 0 ? maxLevel : kNoMaximum;
}
// Likewise an empty list: its length bounds an index or a count, or nothing.
int Highest(std::size_t size) {
    return size > 0 ? Count(size) : kNoMaximum;
}

class Clamper {
  public:
    template <class T>
    void Clamp(T& value, T low, T high, const std::string& path) {
        if (high < low) high = low;
        const T clamped = std::clamp(value, low, high);
        if (clamped == value) return;
        engine::LogWarning("save value out of range: " + path + " = " + std::to_string(value) +
                           ", set to " + std::to_string(clamped));
        value = clamped;
        ++count_;
    }
    template <class T>
    void NotNegative(T& value, const std::string& path) {
        Clamp<T>(value, 0, std::numeric_limits<T>::max(), path);
    }
    void Note(const std::string& line) {
        engine::LogWarning("save value out of range: " + line);
        ++count_;
    }
    int Count() const { return count_; }

  private:
    int count_ = 0;
};

std::string At(const char* list, std::size_t i) {
    return std::string(list) + "[" + std::to_string(i) + "]";
}

void ClampBoat(BoatData& boat, Clamper& c) {
    c.Clamp(boat.boatLevel, 1, Maximum(boat.boatMaxLevel), "boatData.boatLevel");
    for (std::size_t i = 0; i < boat.boatSkills.size(); ++i) {
        BoatSkill& skill = boat.boatSkills[i];
        c.Clamp(skill.level, 0, Maximum(skill.maxLevel),
                "boatData." + At("boatSkills", i) + ".level");
    }
}

void ClampCrew(MembersData& crew, Clamper& c) {
    const int members = Highest(crew.memberData.size());
    for (std::size_t i = 0; i < crew.memberData.size(); ++i) {
        MemberData& member = crew.memberData[i];
        const std::string path = "membersData." + At("memberData", i);
        c.Clamp(member.level, 0, Maximum(member.maxLevel), path + ".level");
    }
    // Hired members, each once, in hiring order.
    std::vector<int> hired;
    for (const int index : crew.buyMemberIndex) {
        const bool valid = index >= 0 && index < members &&
                           std::find(hired.begin(), hired.end(), index) == hired.end();
        if (valid) {
            hired.push_back(index);
        } else {
            c.Note("membersData.buyMemberIndex holds " + std::to_string(index) + ", dropped");
        }
    }
    crew.buyMemberIndex = std::move(hired);
    c.Clamp(crew.membersNum, 0, members, "membersData.membersNum");
}

// Goods levels and copies are mended by the goods screen (progression/GoodsRules),
// which knows their top level; here only the picture index, which picks sprites and
// texts by position.
void ClampGoods(GoodsData& goods, Clamper& c) {
    for (std::size_t i = 0; i < goods.goodsList.size(); ++i) {
        c.Clamp(goods.goodsList[i].picIndex, 0, Count(goods.goodsList.size()) - 1,
                "goodsData." + At("goodsList", i) + ".picIndex");
    }
}

// The VIP tree's levels and points are mended against the shipped tree when the
// VIP screen takes the record (progression/VipManager); here only the counts.
void ClampVip(VipData& vip, Clamper& c) {
    c.NotNegative(vip.vipLevel, "vipData.vipLevel");
    c.NotNegative(vip.experienceValue, "vipData.experienceValue");
}

// A bag item that points past its list would open the wrong thing or nothing:
// it goes, rather than being pointed at some other fish or member.
void ClampBag(GameData& data, Clamper& c) {
    auto& items = data.bagData.data;
    const int fish = Highest(data.bookData.ordinaryFishBookData.size());
    const int bosses = Highest(data.bookData.bossFishBookData.size());
    const int members = Highest(data.membersData.memberData.size());
    std::vector<BagItemData> kept;
    for (std::size_t i = 0; i < items.size(); ++i) {
        BagItemData& item = items[i];
        const int book = item.fishBookType == FishBookType::Ordinary ? fish : bosses;
        const bool bookOff =
            item.type == BagItemType::Book && (item.bookIndex < 0 || item.bookIndex >= book);
        const bool memberOff = item.type == BagItemType::Member &&
                               (item.memberIndex < 0 || item.memberIndex >= members);
        if (bookOff || memberOff) {
            c.Note("bagData." + At("data", i) + " points at " +
                   (bookOff ? "book entry " + std::to_string(item.bookIndex)
                            : "member " + std::to_string(item.memberIndex)) +
                   ", dropped");
            continue;
        }
        c.NotNegative(item.incomeMultiple, "bagData." + At("data", i) + ".incomeMultiple");
        c.NotNegative(item.openTime, "bagData." + At("data", i) + ".openTime");
        kept.push_back(std::move(item));
    }
    items = std::move(kept);
}

void ClampRest(GameData& data, Clamper& c) {
    IllustratedHandbookData& book = data.bookData;
    c.NotNegative(book.fishExperience, "bookData.fishExperience");
    c.NotNegative(book.bookStars, "bookData.bookStars");

    TaskData& tasks = data.taskData;
    // index == the list's size: every main task is done.
    c.Clamp(tasks.index, 0, Highest(tasks.task.size()), "taskData.index");
    for (std::size_t i = 0; i < tasks.task.size(); ++i) {
        c.NotNegative(tasks.task[i].targetNum, "taskData." + At("task", i) + ".targetNum");
        c.NotNegative(tasks.task[i].rewardDiamondsNum,
                      "taskData." + At("task", i) + ".rewardDiamondsNum");
    }

    ChallengeData& challenge = data.challengeData;
    c.NotNegative(challenge.endTime, "challengeData.endTime");
    c.NotNegative(challenge.costDiamonds, "challengeData.costDiamonds");
    c.NotNegative(challenge.failureDiamonds, "challengeData.failureDiamonds");
    c.NotNegative(challenge.victoryDiamonds, "challengeData.victoryDiamonds");
    c.NotNegative(challenge.targetFishNum, "challengeData.targetFishNum");

    TreasureData& treasure = data.treasureData;
    c.Clamp(treasure.haveFragmentNum, 0, Highest(treasure.fragmentMessageData.size()),
            "treasureData.haveFragmentNum");
    const int seas = Highest(book.ordinaryFishBookData.size());
    for (std::size_t i = 0; i < treasure.fragmentMessageData.size(); ++i) {
        c.Clamp(treasure.fragmentMessageData[i].seaIndex, 1, seas,
                "treasureData." + At("fragmentMessageData", i) + ".seaIndex");
    }
    c.NotNegative(treasure.reward.diamondsNum, "treasureData.reward.diamondsNum");
    c.NotNegative(treasure.reward.boxNum, "treasureData.reward.boxNum");
}

}  // namespace

int ClampGameDataRanges(GameData& gameData) {
    Clamper clamper;
    ClampBoat(gameData.boatData, clamper);
    ClampCrew(gameData.membersData, clamper);
    ClampGoods(gameData.goodsData, clamper);
    ClampVip(gameData.vipData, clamper);
    ClampBag(gameData, clamper);
    ClampRest(gameData, clamper);
    return clamper.Count();
}

}  // namespace core
