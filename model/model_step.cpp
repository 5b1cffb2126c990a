/*
 * Instantiates the shared step template with checked arithmetic, so a failing operation throws at
 * once.
 */
#include "model/model_step.h"

#include "model/float_rule.h"

namespace kelvox {

void ModelStep(double& N, double& S, double r, double a, double gamma, double m, double dt) {
  ModelStepWith<CheckedArithmetic>(N, S, r, a, gamma, m, dt);
}

}  // namespace kelvox
