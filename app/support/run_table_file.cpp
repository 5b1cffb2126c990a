/*
 * Packs copies of a run's settings into a writer that streams the CSV to the device it is given.
 */
#include "app/support/run_table_file.h"

#include <QIODevice>
#include <string_view>

namespace kelvox {

FileContents RunTableFileContents(const PlannedRun& length, const GrowthParameters& parameters,
                                  const RunOptions& options, RowSpacing spacing) {
  return [=](QIODevice& file) {
    bool written = true;
    WriteRunTableCsv(length, parameters, options, spacing, [&](std::string_view piece) {
      const auto size = static_cast<qint64>(piece.size());
      // One short or failed write makes the result false and skips the later writes.
      written = written && file.write(piece.data(), size) == size;
    });
    return written;
  };
}

}  // namespace kelvox
