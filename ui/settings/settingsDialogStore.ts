// The settings dialog of one opening: everything is read again when it opens, nothing outlives it.
import { errorText } from '../backend/errors';
import { MyEmotesStore } from '../chat/emotes/myEmotesStore';
import type { SettingsServices } from './settingsServices';
import { filterWordToAdd, flagValue, landingPageToSave, withFilterWord } from './settingValues';

export interface SettingsCallbacks {
  onLandingPageChange(url: string): void;
  onTrendingOpensNewTabChange(on: boolean): void;
  /** The filter words or the personal emotes changed: the open chat applies them at once. */
  onChatTextChange(): void;
}

export interface SettingsDialogState {
  readonly loading: boolean;
  readonly notice: string | null;
  readonly error: string | null;
  readonly landingField: string;
  readonly openTray: boolean;
  readonly trendingNewTab: boolean;
  readonly downloadDir: string | null;
  readonly words: readonly string[];
  readonly wordField: string;
}

export class SettingsDialogStore {
  readonly emotes: MyEmotesStore;
  private state: SettingsDialogState;
  private readonly listeners = new Set<() => void>();
  private disposed = false;

  constructor(
    private readonly services: SettingsServices,
    private readonly callbacks: () => SettingsCallbacks,
    private readonly defaultLandingPage: string,
  ) {
    this.state = {
      loading: true,
      notice: null,
      error: null,
      landingField: defaultLandingPage,
      openTray: false,
      trendingNewTab: true,
      downloadDir: null,
      words: [],
      wordField: '',
    };
    this.emotes = new MyEmotesStore(
      services.emotes,
      {
        notice: (notice) => this.update({ notice }),
        error: (error) => this.update({ error }),
        clearError: () => this.update({ error: null }),
      },
      () => this.callbacks().onChatTextChange(),
    );
  }

  getState = (): SettingsDialogState => this.state;

  subscribe = (listener: () => void): (() => void) => {
    this.listeners.add(listener);
    return () => this.listeners.delete(listener);
  };

  /** The opening load: the download folder aside, then settings, filter words and emotes in turn. */
  async open(): Promise<void> {
    // React's development mode closes and opens a mounted dialog once more.
    this.disposed = false;
    this.services.downloads
      .get()
      .then((downloadDir) => this.update({ downloadDir }))
      .catch(() => undefined);
    try {
      const s = await this.services.settings.loadUserSettings();
      this.update({ landingField: s.landingPage, openTray: s.openTrayOnLaunch, trendingNewTab: s.trendingOpensNewTab });
      this.update({ words: await this.services.filterWords.loadFilterWords() });
      if (!this.disposed) await this.emotes.refresh();
    } catch (e) {
      this.update({ error: errorText(e) });
    } finally {
      this.update({ loading: false });
    }
  }

  /** Answers that arrive after the dialog closed are dropped. */
  dispose(): void {
    this.disposed = true;
  }

  setLandingField = (landingField: string): void => this.update({ landingField });
  setWordField = (wordField: string): void => this.update({ wordField });

  saveLandingPage = async (): Promise<void> => {
    this.update({ notice: null, error: null });
    const checked = landingPageToSave(this.state.landingField, this.defaultLandingPage);
    if (!checked.ok) {
      this.update({ error: checked.error });
      return;
    }
    const { url } = checked;
    try {
      await this.services.settings.saveUserSetting('landing_page', url);
    } catch (e) {
      this.update({ error: errorText(e) });
      return;
    }
    this.update({ landingField: url, notice: 'Landing page saved.' });
    this.callbacks().onLandingPageChange(url);
  };

  /** The box shows the click at once and keeps it when the save fails. */
  setOpenTray = async (openTray: boolean): Promise<void> => {
    this.update({ openTray });
    try {
      await this.services.settings.saveUserSetting('open_tray_on_launch', flagValue(openTray));
    } catch (e) {
      this.update({ error: errorText(e) });
    }
  };

  setTrendingNewTab = async (trendingNewTab: boolean): Promise<void> => {
    this.update({ trendingNewTab });
    try {
      await this.services.settings.saveUserSetting('trending_opens_new_tab', flagValue(trendingNewTab));
    } catch (e) {
      this.update({ error: errorText(e) });
      return;
    }
    this.callbacks().onTrendingOpensNewTabChange(trendingNewTab);
  };

  /** A cancelled picker and failures of the desktop side change nothing. */
  chooseFolder = async (): Promise<void> => {
    try {
      const path = await this.services.downloads.pick();
      if (!path) return;
      await this.services.downloads.set(path);
      this.update({ downloadDir: path });
    } catch {
      // The folder stays as it was.
    }
  };

  resetFolder = async (): Promise<void> => {
    try {
      await this.services.downloads.set(null);
      this.update({ downloadDir: null });
    } catch {
      // The folder stays as it was.
    }
  };

  addWord = async (): Promise<void> => {
    const word = filterWordToAdd(this.state.wordField);
    if (word === '') return;
    this.update({ error: null });
    try {
      await this.services.filterWords.addFilterWord(word);
    } catch (e) {
      this.update({ error: errorText(e) });
      return;
    }
    this.update({ words: withFilterWord(this.state.words, word), wordField: '' });
    this.callbacks().onChatTextChange();
  };

  removeWord = async (word: string): Promise<void> => {
    try {
      await this.services.filterWords.removeFilterWord(word);
    } catch (e) {
      this.update({ error: errorText(e) });
      return;
    }
    this.update({ words: this.state.words.filter((w) => w !== word) });
    this.callbacks().onChatTextChange();
  };

  private update(patch: Partial<SettingsDialogState>): void {
    if (this.disposed) return;
    this.state = { ...this.state, ...patch };
    for (const listener of this.listeners) listener();
  }
}
