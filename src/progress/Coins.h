#pragma once
// Every addition to a coin balance goes through here, so no win, reward or grant can wrap a balance to a
// negative number near the 32-bit top.
namespace sq {

// `balance` + `amount`, held at the largest 32-bit value when it would pass it. Only the addition is clamped:
// a balance that is already negative (as stored) is left as it is, and a negative amount takes coins away.
int AddCoins(int balance, long long amount);

}  // namespace sq
