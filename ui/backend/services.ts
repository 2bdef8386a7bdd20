// The page's single backend client and the services made from it.
import { makeAccountApi } from './accountApi';
import { backendClient } from './client';
import { clientSessionSource } from './sessionSource';
import { makeUserSettingsApi } from '../settings/userSettings';

export { backendClient };
export const accountApi = makeAccountApi(backendClient);
export const userSettingsApi = makeUserSettingsApi(backendClient);
export const sessionSource = clientSessionSource(backendClient);
