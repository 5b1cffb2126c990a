#pragma once

namespace kelvox {

// One explicit (forward Euler) step of the Monod model with maintenance:
//
//   mu(S)  = r * S / (a + S)            specific growth rate, per hour
//   dN/dt  = mu(S) * N - m * N           biomass N, g/l
//   dS/dt  = -mu(S) * N / gamma          nutrient S, g/l
//
// Maintenance only removes biomass; the nutrient is consumed by growth alone.
// Both increments use the state at entry; a new value below 0 is clamped to 0.
// N and S are updated in place. dt is in hours.
//
// Under the floating-point rule an invalid operation, a division by zero or an
// overflow raises FloatingPointError before N or S is written.
void ModelStep(double& N, double& S, double r, double a, double gamma, double m, double dt);

// The step itself, over CheckedArithmetic (ModelStep) or PlainArithmetic (the
// loops that read the floating-point flags once per block of steps). One
// operation a statement, in this order: with checked arithmetic an error names
// the first operation that fails, as a trapping processor would.
template <typename Arithmetic>
inline void ModelStepWith(double& N, double& S, double r, double a, double gamma, double m,
                          double dt) {
  using A = Arithmetic;
  const double n = N;
  const double s = S;
  const double growth = A::Multiply(r, s);
  const double saturation = A::Add(a, s);
  const double mu = A::Divide(growth, saturation);
  const double gain = A::Multiply(mu, n);
  const double loss = A::Multiply(m, n);
  const double netGain = A::Subtract(gain, loss);
  const double deltaN = A::Multiply(netGain, dt);
  const double perYield = A::Divide(-1.0, gamma);
  const double k = A::Multiply(perYield, n);
  const double uptake = A::Multiply(mu, k);
  const double deltaS = A::Multiply(uptake, dt);
  double newN = A::Add(n, deltaN);
  double newS = A::Add(s, deltaS);
  // Strict comparisons: an exact 0 or a negative zero stays as it is.
  if (newN < 0.0) newN = 0.0;
  if (newS < 0.0) newS = 0.0;
  N = newN;
  S = newS;
}

}  // namespace kelvox
