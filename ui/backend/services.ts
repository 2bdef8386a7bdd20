// The page's single backend client and the account services made from it; features make their own
// services from the client.
import { makeAccountApi } from './accountApi';
import { backendClient } from './client';
import { clientSessionSource } from './sessionSource';

export { backendClient };
export const accountApi = makeAccountApi(backendClient);
export const sessionSource = clientSessionSource(backendClient);
