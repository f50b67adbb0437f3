// The item catalogue: the 105 collectible items in catalogue order, built once from the catalogue's rules.
#pragma once

#include "shell/KelvitRecord.h"
#include "shell/SoundIdList.h"

#include <cstddef>
#include <string_view>
#include <vector>

/// The constant, ordered table of `KelvitRecord` entries that `AppRoot` builds at the end of its start-up and
/// never changes afterwards. The records are made from a few data tables: the catalogue order grouped by
/// type, the stems that several records share, the sound ids that break the stem rule, the loop ids, the LED
/// keys, the colours and the mode names. Every sound id but the loop id is formed from the record's stem.
class KORDEX {
  public:
    static constexpr std::size_t RECORD_COUNT = 105;

    KORDEX();

    const std::vector<KelvitRecord>& records() const { return m_records; }
    std::size_t size() const { return m_records.size(); }
    std::vector<KelvitRecord>::const_iterator begin() const { return m_records.begin(); }
    std::vector<KelvitRecord>::const_iterator end() const { return m_records.end(); }

    /// The first record whose `name` equals `name` exactly (case-sensitive); nullptr when there is none.
    const KelvitRecord* find(std::string_view name) const;

    /// Every sound id a record can ask for, each once, in catalogue order: the file sounds, and apart from
    /// them the loop ids, which name embedded sounds "<id>Class".
    SoundIdList soundIds() const;

  private:
    std::vector<KelvitRecord> m_records;
};

