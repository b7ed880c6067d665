// platform/jet/mdb_jet_engine.h — the converter's Jet database reader on libmdb (mdbtools 1.0):
// Jet 3 and Jet 4 files opened read-only and shared (no lock file is made and no byte of the file
// changes), local user tables only, records in stored order.
//
// libmdb decodes Jet 3 texts by one code page for every file (CP1252 unless the environment says
// otherwise) and gives a Null and an empty text the same length, so this reader takes each
// record's raw fields from libmdb (with their Null flags) and decodes them itself: Jet 3 texts by
// the code page in the file's header (0, which Chinese exports carry, read as 936), Jet 4 texts
// from UCS-2 with or without Jet's compression, memo fields through their long-value pages.
// Files libmdb could trip over are refused first: a header that is not Jet 3 or 4, a table page
// outside the file, a field reaching past its page. No Qt.
#pragma once

#include <filesystem>
#include <memory>

#include "ui/jet_database.h"

namespace jet {

class MdbJetEngine final : public ui::JetEngine {
public:
    std::unique_ptr<ui::JetDatabase> Open(const std::filesystem::path& file) override;
};

}  // namespace jet
