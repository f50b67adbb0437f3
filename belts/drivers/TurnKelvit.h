// The turn a holder's user gives the item clip shown there: the ulmar driver's form item, the weapons' items.
#pragma once

namespace kb {
class Clip;
}

class AppRoot;

/// `turnKelvit` on `item` (a holder's `getInfoKelvit`): its `activeButton` plays from "active", `root`'s
/// `startKelvitFlip` with its `mirrorButton`, `kelvitAnimation` and `activeButton`, and its `kelvitAnimation`
/// plays from "active". A missing `mirrorButton` ends nothing (the flip just does not start). The first step
/// that fails (a part or a label the item lacks) ends the steps, and the item's `rotateKelvit` is called
/// instead. Throws kb::ClipError (NoSuchOperation) when that fallback is needed and the item has no
/// `rotateKelvit`, and whatever `rotateKelvit` throws (NoSuchChild, NoSuchLabel).
void turnKelvit(AppRoot& root, kb::Clip& item);
