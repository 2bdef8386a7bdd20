#!/usr/bin/env python3
"""Writes web-addresses.txt: addresses as people meet them in a browser's address bar and links.

Shops with tracking path segments and search parameters, news and social links full of campaign
parameters, search pages, video, code hosting, wikis in many scripts, international domain names,
IPv4 and IPv6 hosts, ports, credentials, fragments, odd and unsupported schemes, white space
around addresses, stray and broken escapes, and addresses that are no web page at all. The
output is deterministic (fixed seed), one address a line; no address holds a line break.

    python3 bench/data/make_web_addresses.py > bench/data/web-addresses.txt
"""

import random
import string
import sys

rng = random.Random(20261216)
COUNT = 5000


def pick(*items):
    return rng.choice(items)


def maybe(p, text, other=""):
    return text if rng.random() < p else other


def token(n, alphabet=string.ascii_letters + string.digits):
    return "".join(rng.choice(alphabet) for _ in range(n))


def hexid(n):
    return token(n, "0123456789abcdef")


def digits(n):
    return token(n, string.digits)


WORDS = (
    "lamp desk chair coffee grinder running shoes winter jacket laptop stand usb c hub "
    "mechanical keyboard noise cancelling headphones garden hose cast iron pan yoga mat "
    "berlin weather election results recipe sourdough bread how to parse url rust vs go "
    "best budget phone 2024 train tickets paris flights cheap hotel rome football scores "
    "premier league tax return deadline python list comprehension css grid center div"
).split()
UNICODE_WORDS = ["café", "München", "größe", "東京", "日本語", "Москва", "συνταγή", "çay",
                 "naïve", "crème brûlée", "北京", "서울", "مرحبا", "שלום", "😀", "ñandú"]


def words(n, sep="+"):
    return sep.join(rng.choice(WORDS) for _ in range(n))


def slug(n=None):
    return words(n or rng.randint(2, 7), "-")


def quote(text, plus=True):
    out = []
    for byte in text.encode("utf-8"):
        c = chr(byte)
        if c.isascii() and (c.isalnum() or c in "-._~"):
            out.append(c)
        elif c == " " and plus:
            out.append("+")
        else:
            out.append("%%%02X" % byte)
    return "".join(out)


def search_text():
    if rng.random() < 0.15:
        return pick(quote(rng.choice(UNICODE_WORDS)), rng.choice(UNICODE_WORDS))
    return words(rng.randint(1, 5))


def utm():
    names = ["utm_source", "utm_medium", "utm_campaign", "utm_content", "utm_term", "utm_id"]
    rng.shuffle(names)
    pairs = []
    for name in names[: rng.randint(1, 5)]:
        if rng.random() < 0.05:
            name = name.upper() if rng.random() < 0.5 else name.title()
        pairs.append("%s=%s" % (name, pick("newsletter", "twitter", "facebook", "email", "social",
                                           "share_btn", "spring_sale_2024", "cpc", "rss",
                                           "ios_app", "%5Bbrand%5D", "organic")))
    return pairs


def tracking():
    return pick(
        "fbclid=IwAR" + token(rng.randint(30, 60)),
        "gclid=" + token(rng.randint(40, 90)),
        "_ga=2.%s.%s-%s.%s" % (digits(9), digits(10), digits(10), digits(10)),
        "msclkid=" + hexid(32),
        "mc_cid=%s&mc_eid=%s" % (hexid(10), hexid(10)),
        "_hsenc=p2ANqtz-" + token(40) + "&_hsmi=" + digits(9),
        "igshid=" + token(22),
        "yclid=" + digits(17),
        "dclid=" + token(20),
        "gbraid=0AAAAA" + token(24),
        "wbraid=" + token(30),
        "ref=" + pick("homepage", "producthunt", "hn", "nav", "sidebar"),
        "ref_src=twsrc%5Etfw",
        "ref_url=" + quote("https://news.example.org/a?b=1", plus=False),
        "referrer=" + pick("google", "newsletter"),
        "source=" + pick("twitter", "rss", "app"),
        "src=" + pick("hp", "email", "share"),
        "campaign=" + slug(2),
        "cmpid=" + token(8),
        "spm=a2g0o.%s.0.0.%s" % (pick("productlist", "detail", "home"), hexid(8)),
        "scm=1007.%s.0.0" % digits(5),
        "trk=" + pick("public_profile", "feed", "organization_guest_main-feed-card_feed-article"),
        "vero_id=" + digits(6),
        "_openstat=" + token(20),
        "wickedid=" + token(12),
        "fb_action_ids=" + digits(16) + "&fb_action_types=og.likes",
        "ga_source=" + pick("newsletter", "share"),
        "pd_rd_w=" + token(5) + "&pd_rd_r=" + hexid(8) + "-" + hexid(4),
        "pf_rd_p=" + hexid(8) + "&pf_rd_r=" + token(20).upper(),
        "si=" + token(16),
        "feature=share",
        "mibextid=" + token(6),
        "smid=" + pick("tw-nytimes", "nytcore-ios-share", "url-share"),
        "CMP=" + pick("share_btn_tw", "Share_iOSApp_Other", "fb_gu"),
        "at_medium=RSS&at_campaign=KARANGA",
        "ocid=" + pick("msedgntp", "winp1taskbar"),
        "cvid=" + hexid(32),
    ).split("&")


def query(pairs, shuffle=True):
    pairs = [p for p in pairs if p is not None]
    if shuffle:
        rng.shuffle(pairs)
    return ("?" + "&".join(pairs)) if pairs else ""


def with_tracking(pairs, p=0.5):
    pairs = list(pairs)
    if rng.random() < p:
        pairs += utm()
    while rng.random() < p * 0.8:
        pairs += tracking()
    return pairs


def fragment(p=0.15):
    if rng.random() >= p:
        return ""
    return "#" + pick("top", "comments", "reviews", "section-2", "main-content", "!/route/a",
                      ":~:text=" + quote(words(3, " "), plus=False), "L10-L24", "", "%C3%A9t%C3%A9",
                      "été", "t=42", "page=2")


def www(host, p=0.5):
    return ("www." + host) if rng.random() < p else host


def scheme(p_https=0.9):
    s = "https" if rng.random() < p_https else "http"
    if rng.random() < 0.02:
        s = s.upper() if rng.random() < 0.5 else s.capitalize()
    return s


def shop():
    domain = pick("amazon.com", "amazon.de", "amazon.co.uk", "amazon.co.jp", "amazon.fr",
                  "smile.amazon.com", "amazon.com", "amazon.com")
    asin = "B0" + token(8, string.ascii_uppercase + string.digits)
    kind = rng.random()
    if kind < 0.45:
        path = maybe(0.6, "/" + slug(rng.randint(3, 9)).title()) + "/dp/" + asin
        path += maybe(0.7, "/ref=" + pick("sr_1_%d" % rng.randint(1, 40), "cm_sw_r_cp_api_i_" +
                                             token(20), "ox_sc_act_title_1", "pd_rhf_d_s_all"))
        pairs = [maybe(0.5, "keywords=" + search_text(), None),
                 maybe(0.6, "qid=" + digits(10), None),
                 maybe(0.5, "sr=8-%d" % rng.randint(1, 40), None),
                 maybe(0.4, "crid=" + token(13).upper(), None),
                 maybe(0.4, "sprefix=" + quote(words(1)) + "%2Caps%2C" + digits(3), None),
                 maybe(0.3, "th=1", None), maybe(0.3, "psc=1", None),
                 maybe(0.2, "dib=" + token(60) + "&dib_tag=se", None)]
        pairs += with_tracking([], 0.2)
        if rng.random() < 0.4:
            pairs += tracking() if rng.random() < 0.2 else ["pd_rd_w=" + token(5),
                                                          "pf_rd_p=" + hexid(8) + "-" + hexid(4),
                                                          "pd_rd_r=" + hexid(8)]
        return "%s://%s%s%s" % (scheme(), www(domain, 0.8), path, query(pairs))
    if kind < 0.75:
        pairs = ["k=" + search_text(),
                 maybe(0.4, "rh=" + quote("n:%s,p_72:%s" % (digits(7), digits(7)), plus=False),
                       None),
                 maybe(0.3, "i=" + pick("electronics", "aps", "kitchen", "fashion"), None),
                 maybe(0.5, "crid=" + token(13).upper(), None),
                 maybe(0.5, "sprefix=" + quote(words(1)) + "%2Caps%2C" + digits(3), None),
                 maybe(0.6, "ref=nb_sb_" + pick("noss", "noss_1", "ss_ts-doa-p_1_4"), None),
                 maybe(0.3, "page=%d" % rng.randint(2, 9), None),
                 maybe(0.2, "qid=" + digits(10), None),
                 maybe(0.2, "ie=UTF8", None), maybe(0.1, "_encoding=UTF8", None),
                 maybe(0.1, "node=" + digits(8), None), maybe(0.1, "dc", None)]
        return "%s://%s/s%s" % (scheme(), www(domain, 0.85), query(pairs, shuffle=False))
    path = pick("/gp/product/" + asin, "/gp/aw/d/" + asin, "/hz/wishlist/ls/" + token(13).upper(),
                "/gp/css/order-history", "/stores/page/" + hexid(8).upper(),
                "/b/ref=dp_bc_1?ie=UTF8&node=" + digits(8), "/product-reviews/" + asin +
                "/ref=cm_cr_dp_d_show_all_btm", "/ap/signin", "/gp/cart/view.html")
    pairs = [maybe(0.3, "ref_=" + pick("nav_orders_first", "ya_d_c_prev"), None),
             maybe(0.2, "asin=" + asin, None), maybe(0.2, "content-id=amzn1.sym." + hexid(8), None),
             maybe(0.2, "rnid=" + digits(8), None), maybe(0.2, "psc=1", None)]
    sep = "&" if "?" in path else "?"
    q = query(pairs)
    return "%s://%s%s%s" % (scheme(), www(domain, 0.8), path, q.replace("?", sep, 1) if q else "")


def other_shop():
    kind = rng.randint(0, 5)
    if kind == 0:
        return "https://www.ebay.%s/itm/%s%s" % (
            pick("com", "de", "co.uk"), maybe(0.5, slug() + "/") + digits(12),
            query(with_tracking(["hash=item" + hexid(10) + ":g:" + token(16),
                                 maybe(0.5, "_trkparms=" + quote("amclksrc=ITM&aid=%s" % digits(7),
                                                                 plus=False), None),
                                 maybe(0.4, "amdata=enc%3A" + token(40), None),
                                 maybe(0.3, "var=" + digits(12), None)], 0.3)))
    if kind == 1:
        return "https://www.etsy.com/%slisting/%s/%s%s" % (
            maybe(0.3, pick("de/", "uk/", "fr/")), digits(10), slug(),
            query(["ga_order=most_relevant", "ga_search_type=all", "ga_view_type=gallery",
                   "ga_search_query=" + search_text(), "ref=sr_gallery-1-%d" % rng.randint(1, 48),
                   maybe(0.4, "pro=1", None), maybe(0.3, "frs=1", None),
                   maybe(0.2, "sts=1", None)], shuffle=False))
    if kind == 2:
        return "https://%s.aliexpress.com/item/%s.html%s" % (
            pick("www", "de", "fr", "es"), "1005" + digits(12),
            query(["spm=a2g0o.productlist.main.%d.%s" % (rng.randint(1, 60), hexid(8)),
                   "algo_pvid=" + hexid(8) + "-" + hexid(4) + "-" + hexid(4),
                   "algo_exp_id=" + hexid(8) + "-" + digits(1),
                   "pdp_npi=4%40dis%21EUR%2112.34%219.99%21%21%21%21%21%40" + hexid(20),
                   maybe(0.5, "curPageLogUid=" + token(12), None),
                   maybe(0.3, "gatewayAdapt=glo2deu", None)], shuffle=False))
    if kind == 3:
        return "https://www.walmart.com/ip/%s/%s%s" % (
            slug(), digits(9), query(with_tracking([maybe(0.5, "athbdg=L1600", None),
                                                    maybe(0.5, "from=/search", None),
                                                    maybe(0.3, "classType=REGULAR", None),
                                                    maybe(0.3, "sid=" + hexid(8), None)], 0.3)))
    if kind == 4:
        return "https://%s/%s/%s%s" % (
            www(pick("zalando.de", "otto.de", "bestbuy.com", "ikea.com", "target.com",
                     "bol.com", "rakuten.co.jp", "mercadolibre.com.ar"), 0.7),
            pick("p", "product", "de/de/p", "site", "shop"), slug() + "-" + digits(6),
            query(with_tracking([maybe(0.4, "size=" + pick("M", "L", "42", "XL"), None),
                                 maybe(0.4, "color=" + pick("blue", "black", "Red"), None),
                                 maybe(0.3, "skuId=" + digits(7), None),
                                 maybe(0.2, "variant=" + digits(12), None)], 0.5)))
    return "https://%s.myshopify.com/products/%s%s" % (
        slug(1), slug(), query(with_tracking([maybe(0.5, "variant=" + digits(14), None),
                                              maybe(0.3, "_pos=%d" % rng.randint(1, 9), None),
                                              maybe(0.3, "_sid=" + hexid(9), None),
                                              maybe(0.3, "_ss=r", None)], 0.5)))


NEWS = ["nytimes.com", "bbc.co.uk", "bbc.com", "theguardian.com", "spiegel.de", "lemonde.fr",
        "washingtonpost.com", "reuters.com", "apnews.com", "cnn.com", "zeit.de", "elpais.com",
        "corriere.it", "nhk.or.jp", "news.ycombinator.com", "arstechnica.com", "theverge.com",
        "heise.de", "faz.net", "welt.de", "bloomberg.com", "ft.com", "aljazeera.com"]


def news():
    host = rng.choice(NEWS)
    if host == "news.ycombinator.com":
        return "https://news.ycombinator.com/%s" % pick(
            "item?id=" + digits(8), "news?p=%d" % rng.randint(2, 5), "", "newest",
            "from?site=" + pick("github.com", "nytimes.com"), "user?id=" + token(8))
    path = pick(
        "/%d/%02d/%02d/%s/%s.html" % (rng.randint(2015, 2025), rng.randint(1, 12),
                                      rng.randint(1, 28), pick("world", "us", "business",
                                                               "technology", "sports"), slug()),
        "/news/%s-%s" % (pick("world", "uk", "business", "technology", "world-europe"),
                         digits(8)),
        "/%s/%d/%s/%02d/%s" % (pick("world", "politics", "sport", "commentisfree"),
                              rng.randint(2015, 2025), pick("jan", "feb", "mar", "may", "oct"),
                              rng.randint(1, 28), slug()),
        "/%s/%s-a-%s.html" % (pick("politik", "wirtschaft", "netzwelt"), slug(),
                              hexid(8) + "-" + hexid(4) + "-" + hexid(4)),
        "/article/%s-%s" % (slug(), hexid(32)),
        "/%s/" % pick("", "world", "live", "video"),
        "/live/%s?page=%d" % (slug(), rng.randint(1, 4)),
        "/amp/s/%s/%s.amp" % (host, slug()),
    )
    pairs = with_tracking([maybe(0.1, "page=%d" % rng.randint(2, 5), None),
                           maybe(0.05, "id=" + digits(6), None)], 0.6)
    if "?" in path:
        path, extra = path.split("?", 1)
        pairs.append(extra)
    sub = pick("www.", "www.", "", "m.", "amp.", "edition.", "www.")
    return "%s://%s%s%s%s%s" % (scheme(0.95), sub, host, path, query(pairs), fragment())


def social():
    kind = rng.randint(0, 9)
    if kind == 0:
        return "https://%s.facebook.com/%s%s" % (
            pick("www", "m", "web", "l"),
            pick("groups/%s/permalink/%s/" % (digits(15), digits(16)), token(10) + "/posts/pfbid0" +
                 token(40), "photo/?fbid=" + digits(16) + "&set=a." + digits(15), "watch/?v=" +
                 digits(16), "events/" + digits(15), "marketplace/item/" + digits(15) + "/"),
            query(with_tracking([maybe(0.5, "mibextid=" + token(6), None),
                                 maybe(0.3, "rdid=" + token(16), None),
                                 maybe(0.2, "__cft__[0]=" + token(40), None),
                                 maybe(0.2, "__tn__=%2CO%2CP-R", None)], 0.5)))
    if kind == 1:
        return "https://www.instagram.com/%s%s" % (
            pick("p/%s/" % token(11), "reel/%s/" % token(11), token(9) + "/", "stories/" +
                 token(8) + "/" + digits(19) + "/"),
            query(with_tracking([maybe(0.7, "igshid=" + token(rng.randint(12, 28)), None),
                                 maybe(0.3, "img_index=%d" % rng.randint(1, 9), None),
                                 maybe(0.3, "utm_source=ig_web_copy_link", None)], 0.2)))
    if kind == 2:
        host = pick("twitter.com", "x.com", "mobile.twitter.com", "x.com")
        return "https://%s/%s/status/%s%s" % (
            host, token(rng.randint(4, 14)), digits(19),
            query([maybe(0.5, "s=%d" % rng.choice([19, 20, 21, 46]), None),
                   maybe(0.4, "t=" + token(22), None),
                   maybe(0.2, "ref_src=twsrc%5Etfw", None),
                   maybe(0.1, "lang=" + pick("en", "de", "ja"), None)]))
    if kind == 3:
        return "https://%s.reddit.com/r/%s/comments/%s/%s/%s" % (
            pick("www", "old", "new", "www", "np"), token(rng.randint(4, 16)), token(6).lower(),
            slug().lower().replace("-", "_"),
            query(with_tracking([maybe(0.5, "utm_source=share", None),
                                 maybe(0.5, "utm_medium=" + pick("web2x", "ios_app",
                                                                 "android_app"), None),
                                 maybe(0.3, "utm_name=iossmf", None),
                                 maybe(0.3, "context=3", None),
                                 maybe(0.2, "sort=" + pick("top", "new"), None),
                                 maybe(0.2, "share_id=" + token(21), None)], 0.1)))
    if kind == 4:
        return "https://www.linkedin.com/%s%s" % (
            pick("posts/%s_%s-activity-%s-%s" % (token(8), slug(), digits(19), token(4)),
                 "jobs/view/%s/" % digits(10), "in/%s/" % slug(2), "feed/update/urn:li:activity:" +
                 digits(19) + "/", "company/%s/" % slug(2), "pulse/%s-%s/" % (slug(), token(8))),
            query(with_tracking([maybe(0.5, "trk=" + pick("public_profile_share",
                                                          "organization_guest_main-feed-card",
                                                          "feed"), None),
                                 maybe(0.3, "trackingId=" + quote(token(22) + "==", plus=False),
                                       None),
                                 maybe(0.3, "refId=" + quote(token(22) + "==", plus=False), None),
                                 maybe(0.2, "originalSubdomain=" + pick("de", "uk", "fr"), None)],
                                0.3)))
    if kind == 5:
        return "https://www.tiktok.com/@%s/video/%s%s" % (
            token(rng.randint(5, 14)).lower(), digits(19),
            query([maybe(0.6, "is_from_webapp=1", None), maybe(0.6, "sender_device=pc", None),
                   maybe(0.3, "web_id=" + digits(19), None), maybe(0.3, "lang=en", None),
                   maybe(0.2, "_r=1", None), maybe(0.2, "_t=" + token(24), None)]))
    if kind == 6:
        return "https://%s/%s" % (pick("mastodon.social", "fosstodon.org", "hachyderm.io",
                                        "bsky.app"),
                                  pick("@%s/%s" % (token(8), digits(18)), "profile/%s.bsky.social/"
                                       "post/%s" % (token(8).lower(), token(13).lower()),
                                       "tags/" + token(6)))
    if kind == 7:
        return "https://t.co/" + token(10) + maybe(0.2, "?amp=1")
    if kind == 8:
        return "https://www.pinterest.%s/pin/%s/%s" % (pick("com", "de", "co.uk"), digits(18),
                                                        query([maybe(0.5, "mt=login", None),
                                                               maybe(0.3, "nic_v3=1a" + token(8),
                                                                     None)]))
    return "https://discord.com/channels/%s/%s%s" % (digits(18), digits(19),
                                                     maybe(0.4, "/" + digits(19)))


def search():
    kind = rng.randint(0, 5)
    q = search_text()
    if kind <= 1:
        return "https://www.google.%s/search%s" % (
            pick("com", "de", "co.uk", "fr", "co.jp", "com.br", "com"),
            query(["q=" + q, maybe(0.6, "oq=" + q, None),
                   maybe(0.5, "aqs=chrome..69i57j0i512l%d.%dj0j%d" % (rng.randint(2, 9),
                                                                      rng.randint(1000, 9999),
                                                                      rng.randint(1, 9)), None),
                   maybe(0.6, "sourceid=chrome", None), maybe(0.6, "ie=UTF-8", None),
                   maybe(0.3, "client=" + pick("firefox-b-d", "safari", "ubuntu"), None),
                   maybe(0.3, "sca_esv=" + hexid(16), None), maybe(0.2, "tbm=" + pick(
                       "isch", "nws", "vid", "shop"), None), maybe(0.2, "start=%d" % (
                       10 * rng.randint(1, 9)), None), maybe(0.2, "ei=" + token(22), None),
                   maybe(0.2, "ved=0ahUKEw" + token(40), None),
                   maybe(0.15, "gs_lcrp=" + token(80), None),
                   maybe(0.1, "hl=" + pick("en", "de", "fr"), None)], shuffle=False)) + fragment(
                       0.05)
    if kind == 2:
        return "https://www.google.com/url%s" % query([
            "sa=t", "rct=j", "q=", "esrc=s", "source=web", "cd=", "ved=2ahUKEw" + token(50),
            "url=" + quote("https://%s/%s?utm_source=google" % (rng.choice(NEWS), slug()),
                           plus=False), "usg=AOvVaw" + token(18),
            maybe(0.5, "opi=" + digits(8), None)], shuffle=False)
    if kind == 3:
        return "https://www.bing.com/search%s" % query(
            ["q=" + q, maybe(0.6, "form=" + pick("QBLH", "ANNTA1", "MSNVS"), None),
             maybe(0.5, "sp=-1", None), maybe(0.4, "pq=" + q.lower(), None),
             maybe(0.4, "sc=%d-%d" % (rng.randint(1, 12), rng.randint(1, 30)), None),
             maybe(0.4, "qs=n", None), maybe(0.3, "sk=", None), maybe(0.5, "cvid=" + hexid(32),
                                                                        None),
             maybe(0.2, "ghsh=0", None), maybe(0.2, "ghacc=0", None)], shuffle=False)
    if kind == 4:
        return "https://duckduckgo.com/%s" % query(
            ["q=" + q, maybe(0.5, "t=" + pick("h_", "ffab", "brave"), None),
             maybe(0.5, "ia=" + pick("web", "images", "videos", "news"), None),
             maybe(0.2, "iax=images", None)], shuffle=False)
    return "https://%s/search%s" % (pick("search.yahoo.com", "search.brave.com", "yandex.ru",
                                         "www.ecosia.org", "www.baidu.com", "search.naver.com"),
                                    query([pick("p=", "q=", "text=", "wd=", "query=") + q,
                                           maybe(0.5, "fr=" + pick("yfp-t", "sfp"), None),
                                           maybe(0.3, "source=desktop", None),
                                           maybe(0.3, "lr=%d" % rng.randint(1, 300), None),
                                           maybe(0.3, "ie=utf-8", None)], shuffle=False))


def video():
    vid = token(11, string.ascii_letters + string.digits + "-_")
    kind = rng.randint(0, 4)
    if kind <= 1:
        return "https://%s/watch%s%s" % (
            pick("www.youtube.com", "youtube.com", "m.youtube.com", "www.youtube.com",
                 "music.youtube.com"),
            query(["v=" + vid, maybe(0.3, "list=PL" + token(32), None),
                   maybe(0.2, "index=%d" % rng.randint(1, 40), None),
                   maybe(0.2, "t=%ds" % rng.randint(1, 3600), None),
                   maybe(0.2, "pp=" + token(20), None),
                   maybe(0.2, "feature=" + pick("youtu.be", "share", "emb_logo"), None),
                   maybe(0.15, "ab_channel=" + token(10), None),
                   maybe(0.1, "si=" + token(16), None)], shuffle=False), fragment(0.03))
    if kind == 2:
        return "https://youtu.be/%s%s" % (vid, query([maybe(0.6, "si=" + token(16), None),
                                                      maybe(0.3, "t=%d" % rng.randint(1, 999),
                                                            None)]))
    if kind == 3:
        return "https://www.youtube.com/%s" % pick(
            "@" + token(10), "shorts/" + vid, "channel/UC" + token(22) + "/videos",
            "results?search_query=" + search_text(), "playlist?list=PL" + token(32),
            "embed/" + vid + "?autoplay=1&mute=1", "feed/subscriptions")
    return "https://%s" % pick("vimeo.com/%s" % digits(9), "www.twitch.tv/" + token(8).lower(),
                               "www.dailymotion.com/video/x" + token(6).lower(),
                               "open.spotify.com/track/%s?si=%s" % (token(22), hexid(16)),
                               "soundcloud.com/%s/%s" % (token(8).lower(), slug()),
                               "www.netflix.com/watch/%s?trackId=%s" % (digits(8), digits(9)))


def dev():
    kind = rng.randint(0, 7)
    user, repo = token(rng.randint(3, 12)).lower(), slug(rng.randint(1, 3)).lower()
    if kind <= 2:
        return "https://github.com/%s/%s%s" % (user, repo, pick(
            "", "/blob/main/src/%s.%s" % (token(6).lower(), pick("cpp", "rs", "ts", "py", "go")) +
            maybe(0.5, "#L%d-L%d" % (rng.randint(1, 200), rng.randint(201, 400))),
            "/issues/%d" % rng.randint(1, 30000) + maybe(0.3, "#issuecomment-" + digits(10)),
            "/pull/%d/files" % rng.randint(1, 9000),
            "/issues?q=is%3Aissue+is%3Aopen+label%3Abug",
            "/commit/" + hexid(40), "/releases/tag/v%d.%d.%d" % (rng.randint(0, 9),
                                                                rng.randint(0, 20),
                                                                rng.randint(0, 9)),
            "/tree/" + pick("main", "master", "develop") + "/" + token(5).lower(),
            "/actions/runs/%s/job/%s" % (digits(10), digits(11)),
            "/compare/main...%s" % token(8).lower()))
    if kind == 3:
        return "https://stackoverflow.com/questions/%d/%s%s" % (
            rng.randint(1000, 79000000), slug().lower(),
            query([maybe(0.3, "noredirect=1", None), maybe(0.3, "lq=1", None),
                   maybe(0.2, "rq=1", None)]) + maybe(0.3, "#" + digits(8)))
    if kind == 4:
        return "https://developer.mozilla.org/%s/docs/Web/%s" % (
            pick("en-US", "de", "ja", "fr", "zh-CN"),
            pick("API/URL", "API/URL/URL", "JavaScript/Reference/Global_Objects/Array/map",
                 "CSS/grid-template-columns", "HTTP/Headers/Content-Security-Policy",
                 "HTML/Element/input#attributes")) + maybe(0.2, "?retiredLocale=de")
    if kind == 5:
        return "https://docs.%s/%s" % (pick("python.org", "rs", "github.com", "npmjs.com"), pick(
            "3/library/urllib.parse.html#urllib.parse.urlparse", "tokio/latest/tokio/",
            "en/actions/using-workflows", "cli/v10/commands/npm-install",
            "3.12/reference/datamodel.html?highlight=slots#object.__slots__"))
    if kind == 6:
        return "https://%s/%s" % (pick("www.npmjs.com", "crates.io", "pypi.org", "pkg.go.dev"),
                                  pick("package/" + repo, "crates/" + repo, "project/" + repo +
                                       "/", "github.com/" + user + "/" + repo + "@v1.2.3",
                                       "search?q=" + search_text()))
    return "https://gitlab.com/%s/%s/-/%s" % (user, repo, pick(
        "merge_requests/%d" % rng.randint(1, 4000), "issues/%d" % rng.randint(1, 9000),
        "blob/master/README.md", "pipelines/" + digits(10), "tree/main?ref_type=heads"))


WIKI_TITLES = ["Café", "München", "Straße", "東京都", "Москва", "Ελλάδα", "Zürich", "Kraków",
               "São_Paulo", "Dvořák", "C++", "URL", "Uniform_Resource_Identifier",
               "Percent-encoding", "Albert_Einstein", "Hello,_World!", "AT&T", "Rock_'n'_roll",
               "100%_(song)", "Ça_Ira", "Ǆ", "Ω", "Tō̄kyō", "Ærø", "İstanbul"]


def wiki():
    lang = pick("en", "de", "fr", "ja", "ru", "es", "it", "pl", "zh", "pt", "nl", "sv", "tr")
    title = rng.choice(WIKI_TITLES)
    if rng.random() < 0.5:
        title = quote(title, plus=False).replace("%2B", "+") if rng.random() < 0.8 else title
    tail = pick("", "", "", "#" + pick("History", "Geschichte", "See_also", "Etymologie"),
                "?oldid=" + digits(10), "?action=history", "?useskin=vector")
    host = "%s.%swikipedia.org" % (lang, maybe(0.1, "m."))
    return "https://%s/wiki/%s%s" % (host, title, tail)


IDN_HOSTS = ["münchen.de", "bücher.test", "例え.テスト", "пример.рф", "xn--mnchen-3ya.de",
             "faß.de", "☃.net", "ÉCOLE.fr", "ﬁnance.example", "Ｅｘａｍｐｌｅ．ｃｏｍ", "中国.cn",
             "한국.kr", "ελλάδα.gr", "δοκιμή.test", "日本語.jp", "xn--bcher-kva.test",
             "straße.de", "café.fr", "mañana.com", "ñandú.ar", "köln.de", "zürich.ch",
             "i❤.ws", "www.münchen.de", "WWW.BÜCHER.TEST", "bücher.test.", "xn--n3h.net",
             "ab--cd.test", "xn--ls8h.la", "🍕.ws", "a\u200db.test", "اختبار.مصر",
             "www.例え.テスト", "türkiye.com.tr", "ğ.test"]


def international():
    host = rng.choice(IDN_HOSTS)
    if rng.random() < 0.2:
        host = quote(host, plus=False).replace("%2E", ".")
    path = pick("", "/", "/" + rng.choice(UNICODE_WORDS), "/" + quote(rng.choice(UNICODE_WORDS),
                                                                       plus=False),
                "/produkte/" + slug(2), "/über-uns", "/%E3%83%86%E3%82%B9%E3%83%88")
    q = query(with_tracking([maybe(0.3, "q=" + rng.choice(UNICODE_WORDS), None),
                             maybe(0.3, "größe=" + pick("M", "L"), None),
                             maybe(0.2, "%C3%A9t%C3%A9=1", None)], 0.3))
    return "%s://%s%s%s%s" % (scheme(), host, path, q, fragment(0.1))


def ip_host():
    host = pick("192.168.%d.%d" % (rng.randint(0, 255), rng.randint(1, 254)),
                "10.%d.%d.%d" % (rng.randint(0, 255), rng.randint(0, 255), rng.randint(1, 254)),
                "127.0.0.1", "localhost", "0x7f.1", "0177.0.0.1", "3232235777", "127.1",
                "192.168.0.1.", "[::1]", "[2001:db8::%x]" % rng.randint(1, 65535),
                "[::ffff:192.168.0.1]", "[2001:0db8:0000:0000:0000:ff00:0042:8329]",
                "[fe80::1%25eth0]", "999.1.1.1", "1.2.3.4.5", "0x100000000", "[1:2:3:4:5:6:7:8]",
                "[::]", "255.255.255.255", "0.0.0.0", "1.1", "08.1.1.1", "[::1.2.3.4]")
    port = pick("", "", ":8080", ":3000", ":5173", ":8443", ":80", ":443", ":9000", ":65535",
                ":65536", ":0")
    path = pick("/", "", "/admin", "/api/v1/items?limit=%d" % rng.randint(1, 100),
                "/login?next=%2Fdashboard", "/cgi-bin/luci", "/index.html", "/setup.cgi?todo=debug")
    return "%s://%s%s%s" % (pick("http", "http", "https"), host, port, path)


def odd():
    return pick(
        "about:blank", "about:config", "about:newtab", "chrome://settings/", "edge://flags",
        "mailto:someone@example.com?subject=Hello%20there&body=Hi",
        "mailto:%s@%s" % (token(6).lower(), pick("gmail.com", "example.org")),
        "tel:+49301234567", "sms:+15551234567?body=hi", "file:///home/user/Downloads/report.pdf",
        "file:///C:/Users/me/Desktop/notes.txt", "file://server/share/file.txt",
        "javascript:void(0)", "javascript:alert(document.domain)",
        "data:text/plain;base64,SGVsbG8sIFdvcmxkIQ==", "data:text/html,<h1>hi</h1>",
        "data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNk",
        "blob:https://www.youtube.com/" + hexid(8) + "-" + hexid(4) + "-" + hexid(4) + "-" +
        hexid(4) + "-" + hexid(12), "ftp://ftp.gnu.org/gnu/emacs/", "ftp://user:pw@ftp.x.org:21/",
        "ws://127.0.0.1:8080/socket", "wss://stream.example.com/v2?token=" + token(20),
        "magnet:?xt=urn:btih:" + hexid(40) + "&dn=" + slug(), "vorlane://auth#access_token=" +
        token(20) + "&type=recovery", "view-source:https://example.com/", "intent://scan/#Intent;"
        "scheme=zxing;package=com.google.zxing.client.android;end", "git+ssh://git@github.com/a/b",
        "ssh://git@gitlab.com:22/a/b.git", "irc://irc.libera.chat/#c", "steam://run/440",
        "zoommtg://zoom.us/join?confno=" + digits(10), "spotify:track:" + token(22),
        "urn:isbn:0451450523", "news:comp.lang.c", "chrome-extension://" + token(32).lower() +
        "/options.html", "moz-extension://" + hexid(8) + "/popup.html", "HTTPS:example.com",
        "http:example.com/path", "https:/\\example.com/a", "http:\\\\example.com\\a\\b",
        "https://example.com\\path\\to", "HtTpS://ExAmPlE.CoM/MiXeD?CaSe=Yes",
        "https://example.com:443", "http://example.com:80/", "https://example.com:0443/x",
        "https://example.com:/x", "http://example.com:8080//a///b//")


def broken():
    return pick(
        "", "example.com", "www.google.com/search?q=" + words(2), "google", "localhost:3000",
        "http://", "https://", "http:///", "https:///path", "http://exa mple.com/",
        "http://[::1", "http://[:::1]/", "https://example.com:99999/", "https://example.com:12a/",
        "http://a b/", "https://%zz.com/", "https://ex%41mple.com/", "http://user@/",
        "http://:80/", "https://@example.com", "https://user:pw@/", "//example.com/path",
        "/relative/path?x=1", "?q=1", "#fragment", "http://%00.com/", "https://exam<ple.com/",
        "https://a..b/", "https://xn--/", "https://xn--a.test/", "http://.", "https://-a-.test/",
        "https://ab--cd.test/", "https://" + "a" * 64 + ".test/", "https://a.b.c.d.e.f.g.h.i/",
        "https://example.com/%", "https://example.com/?%", "https://example.com/?a=%zz&b=%FF",
        "https://example.com/?a=%C3", "https://example.com/\x7f", "https://exa\tmple.com/",
        "https://example.com/a\tb", "ht tp://example.com/", "http//example.com", "https:",
        "1http://example.com/", "+http://x", "\\\\server\\share", "C:\\Users\\me\\file.txt",
        "C:/Users/me/file.txt", "https://[2001:db8::1]:443/", "https://[2001:db8::g]/")


def padded(address):
    return pick(" ", "\t", "  ", "\u00a0", "\u3000", "\u2003", "") + address + pick(
        " ", "\t", "", "\u00a0", "\u2028", "   ")


def misc_site():
    host = pick("example.com", "example.org", "blog.example.io", "shop.example.net",
                "news.example.org", "static.example-cdn.com", "api.example.com",
                "mail.google.com", "drive.google.com", "docs.google.com", "calendar.google.com",
                "maps.google.com", "outlook.live.com", "web.whatsapp.com", "teams.microsoft.com",
                "app.slack.com", "www.notion.so", "www.figma.com", "trello.com",
                "www.dropbox.com", "onedrive.live.com", "weather.com", "www.imdb.com",
                "www.booking.com", "www.airbnb.com", "www.tripadvisor.com", "www.yelp.com",
                "www.craigslist.org", "medium.com", "substack.com", "www.quora.com",
                "www.paypal.com", "online.bank.example", "www.irs.gov", "www.gov.uk",
                "service.berlin.de", "www.bundesregierung.de", "europa.eu", "un.org",
                "www.who.int", "archive.org", "web.archive.org", "translate.google.com")
    path = pick(
        "/", "", "/index.html", "/about", "/contact/", "/login?next=" + quote("/account/settings",
                                                                           plus=False),
        "/mail/u/0/#inbox/" + token(16), "/document/d/" + token(44) + "/edit",
        "/spreadsheets/d/" + token(44) + "/edit#gid=0", "/file/d/" + token(33) + "/view?usp=sharing",
        "/maps/place/" + quote(words(2, " "), plus=True) + "/@52.52,13.40,15z/data=!3m1!4b1",
        "/title/tt%07d/" % rng.randint(1, 9999999), "/hotel/de/" + slug(2) + ".html",
        "/rooms/" + digits(8), "/@" + token(8).lower() + "/" + slug() + "-" + hexid(12),
        "/p/" + slug(), "/web/2020%02d%02d000000*/example.com" % (rng.randint(1, 12),
                                                                 rng.randint(1, 28)),
        "/web/20200101000000/https://example.com/page", "/a/./b/../c/", "/%7Euser/public_html/",
        "/path;jsessionid=" + hexid(32).upper() + "?x=1", "/a//b///c", "/trailing/slash/",
        "/ref/a/Ref/b/ref=c/ref_d/refs/%72ef", "/search?" + words(2, "&"),
        "/download.php?file=" + quote("report 2024.pdf"), "/cart?add=" + digits(6) + "&qty=2",
        "/en/products/" + slug() + ";color=red", "/?", "/?&&", "/?=", "/?flag", "/?a=1&a=2&A=3",
        "/s?q=caf%C3%A9+au+lait&tag=a/b&x=100%", "/spaces in path/file name.pdf",
        "/emoji/😀/ok", "/caf\u00e9/cr\u00e8me", "/%E2%82%AC/price?amount=10%E2%82%AC",
        "/?" + "&".join("p%d=%s" % (i, token(4)) for i in range(rng.randint(5, 20))),
        "/" + "/".join(slug(1) for _ in range(rng.randint(4, 12))),
        "/?q=" + token(rng.randint(200, 600)))
    q = ""
    if "?" not in path and "#" not in path and rng.random() < 0.35:
        q = query(with_tracking([maybe(0.3, "lang=" + pick("en", "de"), None),
                                 maybe(0.3, "page=%d" % rng.randint(1, 9), None),
                                 maybe(0.2, "sort=" + pick("asc", "desc", "price"), None),
                                 maybe(0.2, "id=" + digits(5), None),
                                 maybe(0.2, "v=" + digits(3), None),
                                 maybe(0.1, "p=" + digits(3), None),
                                 maybe(0.1, "search=" + search_text(), None)], 0.4))
    creds = maybe(0.01, pick("user:pass@", "admin@", "a%40b:c@", ":@", "user:@"))
    port = maybe(0.03, pick(":443", ":80", ":8080", ":8443", ":00443"))
    return "%s://%s%s%s%s%s%s" % (scheme(0.9), creds, host, port, path, q, fragment())


GENERATORS = [(shop, 14), (other_shop, 7), (news, 14), (social, 12), (search, 10), (video, 7),
              (dev, 7), (wiki, 4), (international, 4), (ip_host, 3), (odd, 3), (broken, 3),
              (misc_site, 12)]


def main():
    population = [g for g, weight in GENERATORS for _ in range(weight)]
    seen = set()
    lines = []
    while len(lines) < COUNT:
        address = rng.choice(population)()
        if rng.random() < 0.04:
            address = padded(address)
        if "\n" in address or "\r" in address or address in seen:
            continue
        seen.add(address)
        lines.append(address)
    sys.stdout.write("".join(line + "\n" for line in lines))


main()
