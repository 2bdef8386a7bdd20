import { defineConfig } from 'vitest/config';

// Browser tests: headless Chromium against a local backend that the global setup starts.
export default defineConfig({
  test: {
    include: ['tests/browser/**/*.e2e.ts'],
    globalSetup: ['tests/browser/globalSetup.ts'],
    environment: 'node',
    // A ceiling, not a wait: every step waits for its event. Two-client tests run past 60 s when the
    // machine is shared with other builds.
    testTimeout: 180_000,
    hookTimeout: 180_000,
    fileParallelism: true,
    // expect.poll waits for the page or the backend to catch up; its 1 s default is too short for a
    // loaded 2-core machine. A condition that holds still ends the poll at once.
    expect: { poll: { timeout: 15_000 } },
  },
});
