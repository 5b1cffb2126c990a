#include "model/model_step.h"

#include "model/float_rule.h"

namespace kelvox {

// Each operation is checked on its own and in the order written, so an error
// names the first operation that fails, as a trapping processor would.
void ModelStep(double& N, double& S, double r, double a, double gamma, double m, double dt) {
  using namespace fp;
  const double n = N;
  const double s = S;
  const double growth = Multiply(r, s);
  const double saturation = Add(a, s);
  const double mu = Divide(growth, saturation);
  const double gain = Multiply(mu, n);
  const double loss = Multiply(m, n);
  const double deltaN = Multiply(Subtract(gain, loss), dt);
  const double k = Multiply(Divide(-1.0, gamma), n);
  const double deltaS = Multiply(Multiply(mu, k), dt);
  double newN = Add(n, deltaN);
  double newS = Add(s, deltaS);
  // Strict comparisons: an exact 0 or a negative zero stays as it is.
  if (newN < 0.0) newN = 0.0;
  if (newS < 0.0) newS = 0.0;
  N = newN;
  S = newS;
}

}  // namespace kelvox
