#pragma once

#include "app/rules/run_table.h"
#include "app/support/file_output.h"
#include "model/growth_parameters.h"
#include "model/planned_run.h"
#include "model/run_options.h"

namespace kelvox {

// The CSV of a run of the planned length (PlanRun), written as its
// rows are simulated: a run of 10000 hours per minute needs no more memory
// than a short one.
FileContents RunTableFileContents(const PlannedRun& length, const GrowthParameters& parameters,
                                  const RunOptions& options, RowSpacing spacing);

}  // namespace kelvox
