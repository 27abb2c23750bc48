// Relative humidity and dew point from the dry- and wet-bulb temperatures.
// Texts in, an outcome for Label24 and Label25 out.
#pragma once

#include <QString>

#include "platform/Outcome.h"

// The panel's boxes, by what they hold: Text11 and Text12 in the window.
enum class AirBox { DryBulb, WetBulb };
using AirOutcome = Outcome<AirBox>;

inline const QString kAirInputMessage =
    QStringLiteral("请输入干(湿)球温度[范围：0℃-50℃]！并且必须为正确的数字！");
inline const QString kAirWetAboveDryMessage =
    QStringLiteral("湿球温度不能高于干球温度！请检查干(湿)球温度。");
inline const QString kAirDepressionTooLargeMessage = QStringLiteral(
    "干、湿球温度相差太大，超出了本方法的计算范围(算出的相对湿度小于0)！请检查干(湿)球温度。");
inline const QString kAirOutOfRangeMessage =
    QStringLiteral("湿球温度与干球温度相差太大，计算结果超出了可计算的范围！请检查湿球温度。");

AirOutcome AirCalculate(const QString &dryBulb, const QString &wetBulb);

// The prompt for a result beyond what can be computed or shown.
AirOutcome AirOutOfRange();
