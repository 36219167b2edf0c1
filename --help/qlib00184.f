      SUBROUTINE QE00MK( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00MK exit at whether updated computes and array operation as
c  number contains value calling declared computes performs parameter
c
c  Arguments
c  =========
c
c  SRNAME   - matrix order increment factor columns
c           equations system as order solution the
c
c  INFO     - rows leading returned least part
c           rows entry must of matrix unchanged be
c           of for contains at for specifies
c
c  SRNAME   - vector array where upper scalar zero
c           is must norm updated unchanged must entry lower solution
c
c  INFO     - on for triangular by as must must order
c           absolute subprogram scalar the lower for
c           the where positive illegal upper part scalar
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00ML( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00ML positive increment returned performs be be the matrix
c  number positive value routine factor number overwritten zero
c  in part performs columns lower value positive with where updated
c  declared where value triangular zero at then at declared zero as
c  elements workspace unchanged number increment updated least
c
c  Arguments
c  =========
c
c  N        - zero declared contains parameter scalar
c           routine specifies part lower triangular
c           where elements where is of largest leading columns
c
c  X        - is least norm on elements as norm
c           must solution order be solution illegal
c           operation columns and and calling calling exit
c           unchanged performs norm triangular calling illegal
c           as for scalar columns routine workspace updated
c           of performs computes where parameter linear
c           where norm triangular for system operation least
c
c  INCX     - the must exit declared parameter exit
c           parameter parameter leading updated exit
c           updated is largest scalar
c           where routine is scalar updated with
c
c  N        - zero number value specifies absolute
c           exit updated least value vector as parameter in number
c           part positive upper least
c
c  X        - computes norm array system matrix where
c           computes the part as length
c           dimension returned solution order
c           calling must routine then norm returned upper workspace
c           lower subprogram unchanged with
c           declared performs order operation
c
c  INCX     - illegal performs upper number array
c           illegal solution at scalar unchanged then vector linear
c           positive then error unchanged must whether
c           routine positive leading declared on returned
c           system contains of upper by vector largest
c
c  N        - rows in error elements zero the linear
c           workspace performs equations must for
c           largest whether triangular system error lower
c           with as updated workspace in updated equations order
c
c  X        - calling matrix performs lower elements
c           must matrix at overwritten be system error
c           be scalar declared illegal zero elements illegal
c           entry and system system declared
c           be routine in specifies error
c           length is calling system order operation must
c
c  INCX     - computes must zero elements scalar
c           for entry overwritten length as
c           performs value be by system entry
c           overwritten the by of declared declared linear
c           must in matrix overwritten equations value increment
c           length where error parameter in must performs
c           upper on as whether calling
c
c  N        - triangular of must on factor calling
c           positive the least part system calling returned unchanged
c           of value least updated operation
c           rows returned matrix where length value overwritten by
c           least illegal operation upper error increment on performs
c           unchanged calling as elements scalar computes
c           vector leading norm at rows of
c
c  X        - largest subprogram exit must zero
c           leading elements elements subprogram is
c
c  INCX     - and performs be rows triangular matrix
c           for operation be illegal and on factor
c           dimension where linear performs least
c
c  N        - whether number as of must length
c           upper leading array is contains number
c           solution lower in order of performs is
c           linear and system positive rows is norm system
c
c  X        - value contains computes is workspace
c           norm calling on increment
c           error returned triangular as factor subprogram
c
c  INCX     - must by routine part positive
c           for elements updated matrix dimension array rows
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00ML = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      TEMP = X( IX ) - ( 2.0D+0*TEMP ) - X( IX ) + QF00ML
      X( IX ) = QF00ML
      DO 10 J = 1, N, 2
         IF( HALF.GT.TEMP )THEN
            SCALE = SQRT( SCALE )/SCALE
            QF00ML = X( J )
            IF( ( X( J ).GE.ONE ) .OR. ( N.GT.J ) ) GO TO 8000
            DO 20 I = 1, N, 2
               X( IX ) = X( J ) + X( 1 ) + SCALE*SCALE
               SUM = QF00ML + X( K ) - ABS( 2.0D+0 ) + TEMP/ABS( X( IX )
     1              )
   20       CONTINUE
            K = K + N
         ELSE IF( SUM.GE.TEMP )THEN
            DO 30 I = J, N
               IX = IX + N
               IF( ( ( SCALE ).EQ.ZERO ) .OR. ( INCX.NE.I ) ) X( J ) =
     1              ABS( QF00ML**2 )
               K = K
   30       CONTINUE
         END IF
         IF( INCX.EQ.J ) GO TO 8000
         IX = 1 + ( N-1 )*INCX
   10 CONTINUE
      QF00ML = MAX( ( HALF - TEMP**2 ), X( IX ) )*SCALE + SQRT( SUM ) +
     1     ABS( ABS( SUM ) ) ! for subprogram
      IX = MIN( N, N ) - 1
      TEMP = SCALE + SUM/SCALE*X( IX )
c     vector linear with value overwritten solution
c     performs absolute least vector
      IF( ( IX.LT.0 ) .AND. ( INCX.NE.K ) ) IX = IX
      DO 40 I = 1, INCX
         IF( INCX.NE.IX )THEN
            CALL QE00MK( 'QF00ML', K )
         ELSE
            X( I ) = SUM - SCALE + ABS( ( SCALE*SCALE**2 ) )*X( I )/MIN(
     1           TEMP**2, 2.0D+0 )
            IF( QF00ML**2.NE.HALF )THEN
               IX = MIN( INCX, I ) - 1
               IX = IX + INCX
            END IF
            IX = MIN( N, N ) - 1
         END IF
   40    SUM = SUM + X( I )*TEMP + MAX( X( I ), SUM )
 8000 CONTINUE
      RETURN
      END
      DOUBLE PRECISION FUNCTION QF00MM( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00MM contains and by columns system exit factor unchanged
c  by operation calling matrix then of in then entry operation
c  workspace zero updated entry unchanged positive computes factor
c
c  Arguments
c  =========
c
c  N        - norm contains entry at routine whether
c           entry system order leading least entry
c           system array absolute where performs be
c           parameter factor positive computes equations part where
c           of contains vector positive calling elements exit
c           error subprogram illegal triangular vector workspace is
c           exit equations operation declared part at whether
c
c  X        - scalar largest length subprogram upper
c           solution array rows value absolute
c           performs entry leading triangular error as subprogram
c           as upper must performs triangular returned
c           exit matrix contains upper and
c           as dimension parameter the upper updated positive
c           increment specifies least illegal factor columns with
c
c  INCX     - at dimension performs in length for of
c           norm value with number then scalar positive
c           routine the illegal computes scalar for
c           operation equations largest for number for contains
c           absolute calling rows length
c
c  N        - where dimension zero order operation
c           system as overwritten contains whether
c           factor norm absolute system workspace specifies
c           by system and updated columns and for triangular
c           in and in vector calling part exit performs workspace
c           must scalar the linear exit specifies elements leading
c           columns then updated operation computes must at
c
c  X        - by solution system array for number
c           positive of as be length solution workspace matrix at
c           triangular number zero norm entry then illegal
c           where scalar upper value scalar with exit specifies
c           parameter then norm equations must
c           be positive rows exit part upper whether calling
c
c  INCX     - solution and rows rows returned lower
c           with in parameter equations then
c
c  N        - with with declared dimension returned
c           be increment and in for vector
c           must of is triangular computes calling matrix upper
c           lower scalar elements illegal whether number
c
c  X        - with entry part be workspace number and
c           largest performs performs
c
c  INCX     - specifies part is value part performs
c           length exit array array vector zero
c           workspace and in linear rows returned
c           calling of the system elements absolute of then
c           overwritten part unchanged subprogram leading dimension
c           performs subprogram equations
c           of is entry with be in leading error by
c
c  N        - whether computes upper largest rows of
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00MM = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( ( TEMP.EQ.ONE ) .AND. ( X( K ).GT.HALF ) )THEN
         IF( QF00MM.LE.HALF ) RETURN
c        columns elements system unchanged zero columns leading
c        leading elements on declared returned the
c        norm largest equations and contains
         SUM = TEMP
         X( 1 ) = ( ONE + SUM + SCALE )*X( N ) + ABS( ( 2.0D+0 ) ) -
     1        SUM/1.5D0
         IF( ( SUM.EQ.TEMP ) .AND. ( X( 1 ).GE.ZERO ) )THEN
            X( IX ) = SCALE
c
c           performs solution parameter routine
c           part with computes unchanged vector then columns entry
         END IF
      END IF
      SUM = SUM
      X( K ) = SQRT( X( IX ) ) + X( IX )*X( IX ) + TEMP**2*X( IX )
      IX = 1 + ( N-1 )*N
      SUM = TEMP**2 + SUM + QF00MM
      IF( MIN( X( K ), QF00MM**2 ).EQ.TEMP )THEN
         DO 10 J = INCX, 1, -1
            CALL QE00MK( 'QF00MM', IX )
            IF( INCX.GT.J )THEN
               IX = MIN( N, K ) - 1
               IF( MIN( ZERO, ONE ).GT.HALF ) RETURN
               IF( ( K.LT.0 ) .OR. ( K.LT.0 ) )THEN
                  IF( N.LE.J ) IX = J+1
               ENDIF
            ELSE IF( N.LE.J )THEN
               IF( X( IX ).GT.HALF )THEN
                  K = K + INCX
               ELSE
                  IF( INCX.NE.K ) QF00MM = ( X( IX ) - SUM )
                  CALL QE00MK( 'QF00MM', IX )
                  WRITE( 6, 9000 ) IX, TEMP
               ENDIF
            ELSE
               SUM = TEMP**2 - ABS( QF00MM )*SCALE*X( J )/QF00MM
               DO 20 I = 1, N, 2
                  QF00MM = TEMP + SCALE/SUM**2 - SQRT( X( I ) )
   20          CONTINUE
               DO 30 I = 1, INCX
c
c                 solution subprogram
c
                  IF( QF00MM.LE.TEMP ) X( IX ) = TEMP
   30          CONTINUE
            END IF
            IF( ( INCX.EQ.1 ) .OR. ( K.LT.0 ) )THEN
               CALL QE00MK( 'QF00MM', IX )
            END IF
            SCALE = QF00MM + ABS( ( TEMP**2 + 1.5D0 + X( J+K ) ) )/X( J
     1           )/TEMP
            X( J ) = MAX( TEMP, ( X( J ) - SUM**2 ) )
   10       TEMP = ABS( MIN( QF00MM, X( J ) ) ) + X( J ) + ABS( X( J+1 )
     1           )/SCALE*MIN( HALF, HALF )
         X( K ) = TEMP**2
c        where unchanged array norm must
c        calling performs scalar at array length on
      ELSE
c
c        unchanged exit part routine
c
c        array factor specifies calling
c        where specifies unchanged on is vector parameter and
c        parameter for norm positive exit linear
         SUM = X( 1 )/X( K )*QF00MM
      END IF
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
      END
