#!/usr/bin/python3
"""The leading eigentriples of the lag-covariance matrix with SciPy, for comparison with the
fast decomposition of the engine: ARPACK's eigsh on a matrix-free operator whose products are
two FFT correlations with the series, with the centring of the columns and the normalisation by
their deviations, as bench/engine/fast_decompose_bench.cpp runs it (centred once, normalised).

    python3 bench/engine/fast_decompose_scipy.py N L P

prints the time of the decomposition including the P principal components, and the peak
resident memory of the process."""
import resource
import sys
import time

import numpy as np
from scipy.sparse.linalg import LinearOperator, eigsh


def test_series(n):
    # A trend, two harmonics and noise (not the same noise values as the C++ benchmark).
    rng = np.random.default_rng(12345)
    t = np.arange(n)
    return (0.002 * t + 3.0 * np.sin(2 * np.pi * t / 12.0)
            + 1.5 * np.sin(2 * np.pi * t / 57.3 + 0.4) + rng.normal(0.0, 0.5, n))


def decompose(y, lag, p):
    n = len(y)
    k = n - lag + 1
    size = 1 << int(np.ceil(np.log2(n + lag)))
    spectrum = np.fft.rfft(y, size)
    # Column means and deviations of the lagged vectors from prefix sums.
    c1 = np.concatenate(([0.0], np.cumsum(y)))
    c2 = np.concatenate(([0.0], np.cumsum(y * y)))
    j = np.arange(lag)
    means = (c1[j + k] - c1[j]) / k
    dev = np.sqrt(np.maximum((c2[j + k] - c2[j]) / k - means * means, 0.0))

    def lagged(w):  # X w: sum_j y[t + j] w[j], t = 0..K-1
        return np.fft.irfft(spectrum * np.conj(np.fft.rfft(w, size)), size)[:k]

    def lagged_t(u):  # X' u: sum_t y[t + j] u[t], j = 0..L-1
        return np.fft.irfft(spectrum * np.conj(np.fft.rfft(u, size)), size)[:lag]

    def product(v):
        w = v.ravel() / dev
        u = lagged(w) - means @ w
        return (lagged_t(u) - means * u.sum()) / dev / k

    op = LinearOperator((lag, lag), matvec=product, dtype=float)
    values, vectors = eigsh(op, k=p, which="LA")
    order = np.argsort(values)[::-1]
    values, vectors = values[order], vectors[:, order]
    components = np.stack([lagged(vectors[:, i] / dev) - means @ (vectors[:, i] / dev)
                           for i in range(p)])
    return values, vectors, components


def main():
    n, lag, p = (int(a) for a in sys.argv[1:4])
    y = test_series(n)
    start = time.perf_counter()
    values, _, _ = decompose(y, lag, p)
    elapsed = time.perf_counter() - start
    peak = resource.getrusage(resource.RUSAGE_SELF).ru_maxrss / 1024.0
    print(f"N={n} L={lag} P={p}: {elapsed:.3f} s, peak {peak:.0f} MB, "
          f"largest eigenvalue {values[0]:.6g}")


if __name__ == "__main__":
    main()
