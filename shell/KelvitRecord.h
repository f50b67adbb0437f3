// One entry of the item catalogue: an item key with its type, LED key, colour and the ids of its voice calls.
#pragma once

#include <optional>
#include <string>

/// A catalogue record, fields in the catalogue's order. An optional field that is absent and one that is null
/// mean the same to every reader (no value, or no sound), so both are std::nullopt.
struct KelvitRecord {
    std::string name;                      ///< The item key, unique in the catalogue.
    std::optional<std::string> originName; ///< Mode name; only the three "super" items have one.
    std::string kelvitType;                ///< "normal", "dark", "super" or "legend".
    std::optional<std::string> ledbase;    ///< Key of the item whose LED animations this item shows.
    std::string beltColor;                 ///< "red", "blue", "green", "violet" or "".
    std::string abilitySound;              ///< Ability call.
    std::string loopSound;                 ///< Standby loop: an embedded sound "<id>Class", not a file.
    std::string henshinSound;              ///< Transformation call.
    std::string nameSound;                 ///< Name call.
    std::optional<std::string> henshinQuessSound;    ///< Transformation call on the quessbrantel belt.
    std::string nameQuessSound;                      ///< Name call on the quessbrantel belt.
    std::optional<std::string> finishSound;          ///< Null in every record.
    std::string phoneNameSound;                      ///< The phone's name call.
    std::string phoneNameEndSound;                   ///< The phone's closing call.
    std::optional<std::string> ulmarNameSound;       ///< Name call on the ulmar belt.
    std::optional<std::string> ulmarFinishNameSound; ///< Finisher name call on the ulmar belt.
};

