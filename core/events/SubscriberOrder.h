// The ranks subscribers hear a change in (lower first). Where the rules give an
// order for the refreshes that follow a change, the ranks below keep it; a test
// pins each such order (tests/core/events/).
//
//   money changed:     top bar text, boat rows, sea offer, progress bar
//   diamonds changed:  top bar counter, crew offers and their colours, shop box,
//                      challenge join button
//   language changed:  settings panel, VIP, sea, upgrade panel, crew, boat skills,
//                      goods, shop, guides
//
// Subscribers without a rule of order take Late and hear in the order they
// subscribed (wake order).
#pragma once

namespace core::SubscriberOrder {

// Model-side listeners that others' refreshes may read (a total rebuilt, a cache dropped).
inline constexpr int Model = 0;

// One order serves every event: each order above is a part of this one.
inline constexpr int TopBar = 100;
inline constexpr int Settings = 150;
inline constexpr int Vip = 180;
inline constexpr int BoatRows = 200;
inline constexpr int SeaOffer = 300;  // the sea offer, and the sea's texts
inline constexpr int UpgradePanel = 320;
inline constexpr int Crew = 330;
inline constexpr int BoatSkills = 340;
inline constexpr int Goods = 360;
inline constexpr int Shop = 380;
inline constexpr int ProgressBar = 400;
inline constexpr int Challenge = 450;
inline constexpr int Guides = 500;

inline constexpr int Late = 1000;

}  // namespace core::SubscriberOrder
