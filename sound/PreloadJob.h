// A preload job of the sound manager: its items, callbacks, group and progress.
#pragma once

#include <functional>
#include <string>
#include <vector>

/// One item of a preload list: an id, or a record with a name and an optional extension.
struct PreloadItem {
    std::string name;
    std::string ext;

    PreloadItem(const char* id) : name(id ? id : "") {}
    PreloadItem(std::string id) : name(std::move(id)) {}
    PreloadItem(std::string id, std::string extension) : name(std::move(id)), ext(std::move(extension)) {}
};

struct PreloadJob {
    std::vector<PreloadItem> list;
    std::function<void()> onComplete;
    std::function<void(int loaded, int total)> onProgress;
    std::string group;
    int total = 0;
    int loaded = 0;
};
