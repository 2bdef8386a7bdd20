import { defineConfig } from 'vitest/config';

// Browser tests: headless Chromium against a local backend that the global setup starts.
export default defineConfig({
  test: {
    include: ['tests/browser/**/*.e2e.ts'],
    globalSetup: ['tests/browser/globalSetup.ts'],
    environment: 'node',
    testTimeout: 60_000,
    hookTimeout: 180_000,
    fileParallelism: true,
  },
});
