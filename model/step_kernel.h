#pragma once

namespace kelvox {

// The arithmetic of ModelStep without the floating-point checks, for loops that
// check the flags once per block of steps. The order and grouping of every
// operation is that of ModelStep, so both give the same bits.
inline void UncheckedModelStep(double& N, double& S, double r, double a, double gamma, double m,
                               double dt) {
  const double mu = (r * S) / (a + S);
  const double deltaN = ((mu * N) - (m * N)) * dt;
  const double k = (-1.0 / gamma) * N;
  const double deltaS = (mu * k) * dt;
  double newN = N + deltaN;
  if (newN < 0.0) newN = 0.0;
  double newS = S + deltaS;
  if (newS < 0.0) newS = 0.0;
  N = newN;
  S = newS;
}

}  // namespace kelvox
