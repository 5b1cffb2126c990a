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

}  // namespace kelvox
