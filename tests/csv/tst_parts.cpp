#include "testutil.h"
class TestParts : public QObject
{
    Q_OBJECT
};
QUELVO_TEST_MAIN(TestParts)
#include "tst_parts.moc"
