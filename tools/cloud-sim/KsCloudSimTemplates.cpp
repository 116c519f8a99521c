/*
 * Holds templates, printer models with their favourites, and print reports in memory, and answers
 * the routes that read and change them. Most routes pass through a guard that asks the accounts
 * whether the login is open; reading a model's favourites does not. Uploads and deletions over
 * HTTP use the same add and remove functions as tests and the demo, so both move the catalogue
 * version. Changes to models and favourites leave that version alone.
 */
#include "KsCloudSimTemplates.h"

#include "KsCloudSim.h"
#include "KsCloudSimAccounts.h"

#include <QJsonArray>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Answered for unknown ids and incomplete uploads as well as for failures that were asked for.
constexpr int kServerError = 5;
constexpr int kNotLoggedIn = 20;

// A missing key, a number or an array gives an empty string, so handlers need no type checks of
// their own.
QString text(const QJsonValue &value)
{
    return value.isString() ? value.toString() : QString();
}

// Splitting an empty string would give one empty id, hence the separate case.
QStringList listOf(const QString &joined)
{
    return joined.isEmpty() ? QStringList() : joined.split(u',');
}

QJsonArray favourites(const QStringList &ids)
{
    QJsonArray items;
    for (const QString &id : ids)
        items.append(QJsonObject { { u"templateID"_s, id } });
    return items;
}

// A plain text label of the paper size (mm) with one text element.
QString demoLabel(const QString &name, int width, int height, const QString &words)
{
    // The text starts 2 mm from the left and is 4 mm narrower than the label, which leaves 2 mm on
    // both sides: a label 40 wide gets a text 36 wide.
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n"
                          "<Ovrin version=\"1.2\">\r\n"
                          "    <labelName>%1</labelName>\r\n"
                          "    <labelWidth>%2.000</labelWidth>\r\n"
                          "    <labelHeight>%3.000</labelHeight>\r\n"
                          "    <Page>\r\n"
                          "        <Text>\r\n"
                          "            <x>2.000</x>\r\n"
                          "            <y>2.000</y>\r\n"
                          "            <width>%4.000</width>\r\n"
                          "            <height>8.000</height>\r\n"
                          "            <content>%5</content>\r\n"
                          "        </Text>\r\n"
                          "    </Page>\r\n"
                          "</Ovrin>\r\n")
        .arg(name)
        .arg(width)
        .arg(height)
        .arg(width - 4)
        .arg(words);
}

} // namespace

KsCloudSimTemplates::KsCloudSimTemplates(KsCloudSim &sim)
    : m_sim(sim)
{
    addRoutes();
}

// A known id is replaced where it stands, so the catalogue order is kept. The entry is made anew
// each time: it gets the next version number even when the content is unchanged, and its user ids
// are emptied.
void KsCloudSimTemplates::addTemplate(const QString &id, const QString &name, const QString &content)
{
    const auto same
        = std::find_if(m_templates.begin(), m_templates.end(), [&](const Template &t) { return t.id == id; });
    Template entry { .id = id,
        .name = name,
        .version = QString::number(m_nextTemplateVersion++),
        .flag = u"0"_s,
        .content = content,
        .userIds = {} };
    if (same != m_templates.end())
        *same = entry;
    else
        m_templates.append(entry);
    bumpCatalogue();
}

// Removing an unknown id leaves the catalogue version as it was.
void KsCloudSimTemplates::removeTemplate(const QString &id)
{
    if (m_templates.removeIf([&](const Template &t) { return t.id == id; }) > 0)
        bumpCatalogue();
}

QList<KsCloudSimTemplates::Template> KsCloudSimTemplates::templates() const
{
    return m_templates;
}

// An unknown id gives a default entry; callers recognise it by its empty id.
KsCloudSimTemplates::Template KsCloudSimTemplates::templateWithId(const QString &id) const
{
    for (const Template &t : m_templates) {
        if (t.id == id)
            return t;
    }
    return {};
}

QString KsCloudSimTemplates::catalogueVersion() const
{
    return u"v"_s + QString::number(m_catalogueVersion);
}

void KsCloudSimTemplates::setModel(const QString &modelName, const Model &model)
{
    m_models.insert(modelName, model);
}

QMap<QString, KsCloudSimTemplates::Model> KsCloudSimTemplates::models() const
{
    return m_models;
}

// The next count downloads of this id are refused; a negative count refuses them until a new count
// is set. The template need not exist yet, and a later call replaces the count.
void KsCloudSimTemplates::failDownloads(const QString &id, int count)
{
    m_failures.insert(id, count);
}

QList<QJsonObject> KsCloudSimTemplates::reports() const
{
    return m_reports;
}

void KsCloudSimTemplates::seedDemo()
{
    addTemplate(u"T1001"_s, u"来料检验"_s, demoLabel(u"来料检验"_s, 40, 30, u"来料检验 合格"_s));
    addTemplate(u"T1002"_s, u"成品标签"_s, demoLabel(u"成品标签"_s, 50, 30, u"成品 批号 A-01"_s));
    addTemplate(u"T1003"_s, u"货架标签"_s, demoLabel(u"货架标签"_s, 60, 40, u"货架 B-12"_s));
    setModel(u"p50"_s,
        { .factoryName = u"示例公司"_s,
            .defaultTemplateId = u"T1001"_s,
            .favorTemplateIds = { u"T1001"_s, u"T1002"_s } });
}

void KsCloudSimTemplates::bumpCatalogue()
{
    ++m_catalogueVersion;
}

void KsCloudSimTemplates::addRoutes()
{
    KsCloudSim &sim = m_sim;
    // A request without an open login is answered as the server answers an expired one.
    const auto guarded = [this](std::function<KsCloudReply(const KsCloudRequest &)> handler) {
        // The accounts are looked up when a request arrives, not while the routes are being added.
        // The handler is moved into the returned function, which therefore owns it.
        return [this, handler = std::move(handler)](const KsCloudRequest &request) {
            const QString loginId = request.query.queryItemValue(u"loginID"_s, QUrl::FullyDecoded);
            return m_sim.accounts().isOpen(loginId) ? handler(request) : KsCloudReply::envelope(kNotLoggedIn);
        };
    };

    sim.addRoute(u"GET"_s, u"version/template"_s, guarded([this](const KsCloudRequest &) {
        QJsonArray items;
        for (const Template &t : m_templates) {
            items.append(QJsonObject { { u"templateID"_s, t.id }, { u"templateName"_s, t.name },
                { u"templateVersion"_s, t.version }, { u"templateFlag"_s, t.flag } });
        }
        return KsCloudReply::envelope(0, QJsonObject { { u"version"_s, catalogueVersion() }, { u"items"_s, items } });
    }));

    sim.addRoute(u"GET"_s, u"template"_s, guarded([this](const KsCloudRequest &request) {
        const QString id = request.query.queryItemValue(u"templateID"_s, QUrl::FullyDecoded);
        // An id without a count is entered here with 0 and goes through. With a count of 2, two
        // requests fail and the third gets the content. The check comes before the lookup, so
        // unknown ids use up their count too.
        if (int &failures = m_failures[id]; failures != 0) {
            if (failures > 0)
                --failures;
            return KsCloudReply::envelope(kServerError);
        }
        const Template t = templateWithId(id);
        if (t.id.isEmpty())
            return KsCloudReply::envelope(kServerError);
        return KsCloudReply::envelope(
            0, QJsonObject { { u"templateID"_s, t.id }, { u"templateContent"_s, t.content } });
    }));

    sim.addRoute(u"POST"_s, u"template"_s, guarded([this](const KsCloudRequest &request) {
        const QJsonObject body = request.json.toObject();
        const QString id = text(body.value(u"templateID"_s));
        const QString content = text(body.value(u"templateContent"_s));
        // Refused before anything is stored. A missing name is accepted and stays empty.
        if (id.isEmpty() || content.isEmpty())
            return KsCloudReply::envelope(kServerError);
        addTemplate(id, text(body.value(u"templateName"_s)), content);
        m_templates.last().userIds = listOf(text(body.value(u"userIDs"_s)));
        return KsCloudReply::envelope(0);
    }));

    sim.addRoute(u"DELETE"_s, u"template"_s, guarded([this](const KsCloudRequest &request) {
        // Deleting an id that is not there is answered as success too.
        removeTemplate(request.query.queryItemValue(u"templateID"_s, QUrl::FullyDecoded));
        return KsCloudReply::envelope(0);
    }));

    sim.addRoute(u"GET"_s, u"factory/model"_s, guarded([this](const KsCloudRequest &) {
        QJsonArray items;
        for (const QString &name : m_models.keys())
            items.append(QJsonObject { { u"modelName"_s, name } });
        return KsCloudReply::envelope(0, QJsonObject { { u"items"_s, items } });
    }));

    // The favourites of a model are asked for without a login id.
    sim.addRoute(u"GET"_s, u"favortmpl"_s, [this](const KsCloudRequest &request) {
        const QString name = request.query.queryItemValue(u"model"_s, QUrl::FullyDecoded);
        // Checked first, because value() would give an empty model for an unknown name and the
        // answer would look like a success.
        if (!m_models.contains(name))
            return KsCloudReply::envelope(kServerError);
        const Model model = m_models.value(name);
        return KsCloudReply::envelope(0,
            QJsonObject { { u"factoryName"_s, model.factoryName }, { u"printerModel"_s, name },
                { u"defaultTmplID"_s, model.defaultTemplateId },
                { u"favorTemplates"_s, favourites(model.favorTemplateIds) } });
    });

    sim.addRoute(u"PUT"_s, u"favortmpl"_s, guarded([this](const KsCloudRequest &request) {
        const QJsonObject body = request.json.toObject();
        // The query may name several models, separated by commas, and the same body is applied to
        // each.
        for (const QString &name : listOf(request.query.queryItemValue(u"model"_s, QUrl::FullyDecoded))) {
            // A model that is not known yet is created by this access.
            Model &model = m_models[name];
            // Only a key that is present changes its field: an empty "setFavorTemplates" clears
            // the list, a missing one keeps it.
            if (body.contains(u"defaultTmplID"_s))
                model.defaultTemplateId = text(body.value(u"defaultTmplID"_s));
            if (body.contains(u"setFavorTemplates"_s))
                model.favorTemplateIds = listOf(text(body.value(u"setFavorTemplates"_s)));
            // Setting comes first, then adding, then deleting, so an id that is both added and
            // deleted ends up absent. From T1001 and T1002, adding "T1002,T1003" and deleting
            // "T1001" leaves T1002 and T1003.
            for (const QString &id : listOf(text(body.value(u"addFavorTemplates"_s)))) {
                if (!model.favorTemplateIds.contains(id))
                    model.favorTemplateIds.append(id);
            }
            for (const QString &id : listOf(text(body.value(u"delFavorTemplates"_s))))
                model.favorTemplateIds.removeAll(id);
        }
        return KsCloudReply::envelope(0);
    }));

    sim.addRoute(u"PUT"_s, u"print"_s, guarded([this](const KsCloudRequest &request) {
        // Kept as sent, in order of arrival, without checking any field; a body that is no JSON
        // object is recorded as an empty one.
        m_reports.append(request.json.toObject());
        return KsCloudReply::envelope(0);
    }));
}
