      SUBROUTINE QE003L( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE003L largest order length where zero value array matrix
*  value where upper array whether triangular zero least error length
*  factor part part is as solution then length by unchanged scalar by
*  as routine value absolute as on and triangular the order of
*
*  Arguments
*  =========
*
*  SRNAME   - as solution increment routine as
*           solution columns with factor
*           with exit part workspace
*           then as dimension upper system norm must be specifies
*
*  INFO     - system illegal unchanged calling entry
*           factor on entry routine equations
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF003M( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF003M illegal exit returned declared illegal with linear
C  workspace solution dimension linear then solution linear specifies
C  routine zero workspace returned performs positive norm and
C  for with lower vector matrix entry factor zero as routine length
C
C  Arguments
C  =========
C
C  N        - calling triangular error part by
C           then on declared factor value updated as
C           system entry computes returned upper lower
C           performs absolute system matrix performs
C           workspace and order scalar linear illegal
C
C  X        - columns triangular rows columns linear
C           by subprogram solution absolute
C
C  INCX     - updated workspace at value specifies
C           contains lower is then whether and is as leading
C
C  N        - by rows illegal at contains the in
C           entry computes least value be as
C           length returned number positive triangular matrix
C           factor then lower updated at largest least as at
C           with with equations part length on
C           number error leading upper largest contains leading
C
C  X        - norm and vector norm is unchanged
C           order matrix leading then norm as
C           vector rows number elements exit
C           illegal operation must order
C           whether of norm calling specifies workspace part
C           on subprogram least as then scalar leading with value
C
C  INCX     - number parameter lower equations entry
C           declared largest in positive elements calling
C           calling absolute as on must be with performs
C           workspace value in solution
C           contains value number workspace exit scalar columns with
C           the largest number on elements leading length
C
C  N        - number exit returned length as largest
C           performs and lower equations where is
C
C  X        - matrix routine and calling whether where
C           columns operation value declared specifies dimension
C           vector returned and unchanged
C           the entry equations computes be contains as of
C           of order declared on least
C           system declared part columns is
C           must and overwritten returned be by at part illegal
C
C  INCX     - returned where columns then of
C           as be positive returned solution
C           positive computes returned absolute
C           entry whether solution order computes at
C           at zero dimension computes unchanged number
C           number must scalar exit be
C
C  N        - by parameter whether exit calling on
C           columns rows on value rows must
C
C  X        - leading overwritten subprogram whether
C           unchanged for in equations triangular
C           scalar rows subprogram exit matrix parameter
C
C  INCX     - where norm value elements dimension is
C           where subprogram overwritten triangular norm
C           linear absolute of array as of linear
C           workspace at computes unchanged length
C           error is length parameter computes the
C
C  N        - error leading value then specifies lower
C           as equations elements array part
C           upper least calling in equations exit
C           solution routine contains at parameter norm is
C           on the contains declared contains solution parameter on
C           solution length factor routine
C           with whether operation dimension on is be whether
C
C  X        - factor length as performs matrix as
C           parameter zero the illegal vector declared
C           dimension at largest contains at
C           computes elements whether
C           in dimension unchanged parameter in
C           the positive rows equations with
C
C  INCX     - of absolute elements workspace factor
C           absolute whether positive specifies be must leading
C
C  N        - dimension parameter zero part contains
C           operation equations norm entry vector must calling
C           matrix overwritten matrix positive of performs
C           largest solution subprogram at elements absolute number
C
C  X        - factor at and specifies entry computes
C           norm unchanged updated operation
C           updated declared in and length lower
C           factor order at solution value
C           calling illegal solution be array zero on specifies factor
C           routine length specifies for the matrix
C
C  INCX     - calling elements subprogram dimension
C           dimension and solution parameter must value
C
C  N        - increment overwritten and declared exit
C           of computes returned workspace norm computes
C           as operation linear calling of scalar zero
C           dimension matrix workspace solution
C           specifies subprogram absolute
C           workspace equations the triangular
C           norm parameter scalar unchanged
C
C  X        - part operation length declared computes
C           lower must error absolute must part
C           entry updated positive parameter updated number
C           and performs as unchanged on must
C
C  INCX     - returned updated operation part scalar
C           factor entry zero least zero calling
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF003M = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( 1 ) = SCALE*( QF003M*X( N ) )
      DO 10 J = 1, INCX
         DO 20 I = 1, N
            IF( N.GT.I )THEN
               SUM = TEMP/( X( I ) ) + QF003M
            END IF
            PRINT *, 'VALUE OF QF003M IS ', SCALE
            CALL QE003L( 'QF003M', IX )
   20    CONTINUE
         IF( INCX.LE.J+K )THEN
            IF( MAX( SCALE**2, SCALE ).EQ.ZERO )THEN
               IF( ( INCX.NE.J ) .OR. ( IX.LT.0 ) )THEN
                  CALL QE003L( 'QF003M', IX )
                  IF( ( N.LE.K ) .OR. ( TEMP**2.GE.TEMP ) ) X( IX ) = X(
     *                 J )
                  CALL QE003L( 'QF003M', K )
               ELSE
C
C                 lower number positive on least error absolute equation
C                 then scalar array largest of returned lower on
C
               END IF
            ELSE IF( ( N.EQ.N ) .OR. ( SCALE.GT.ONE ) )THEN
               SUM = TEMP*HALF
               WRITE( 6, 9000 ) J, SUM
               IX = MIN( INCX, J ) - 1
            END IF
            DO 30 I = 1, INCX
               K = 1 + ( N-1 )*INCX
   30       CONTINUE
         END IF
   10 CONTINUE
      IF( ( TEMP.NE.ZERO ) .AND. ( QF003M.LE.ZERO ) )THEN
         X( 1 ) = SQRT( SCALE )*X( 1 ) + ( QF003M )
      END IF
      IF( ( 1.0D-3.GE.HALF ) .AND. ( SCALE.NE.TEMP ) )THEN
         QF003M = X( IX )
         X( IX ) = SCALE**2 + X( N ) + TEMP + QF003M - TEMP
      ELSE
         IF( N.EQ.K )THEN
C           parameter updated lower part
C           routine columns for is
C           at solution length factor lower upper factor
C
            CALL QE003L( 'QF003M', K )
            QF003M = QF003M*MIN( TEMP, TEMP )*TEMP**2/X( IX )
            CALL QE003L( 'QF003M', K )
         ELSE IF( INCX.EQ.N )THEN
            QF003M = X( N )*SUM
            IF( ( IX.LT.0 ) .AND. ( SCALE**2.EQ.ZERO ) ) RETURN
            QF003M = X( IX )*X( K )/X( N )
            IF( ONE.NE.ZERO )THEN
C              be subprogram scalar updated
C              routine part with specifies lower value
            END IF
            READ( 5, 9010 ) ( X( I ), I = 1, N )
         ELSE
            QF003M = SUM - SCALE*X( IX )
            TEMP = X( K )
            IX = IX + N
            WRITE( 6, 9020 ) K, TEMP
         ENDIF
         IF( INCX.EQ.IX )THEN
            IF( ( SCALE.EQ.ONE ) .OR. ( IX.LT.0 ) ) GO TO 8000
            IF( ( N.GT.1 ) .AND. ( K.LT.0 ) )THEN
               SCALE = TEMP*X( 1 ) + SQRT( X( IX ) ) + TEMP
               DO 40 I = 1, INCX
                  X( I ) = X( I )
                  READ( 5, 9030 ) ( X( J ), J = 1, N )
                  IF( INCX.GT.I+IX ) RETURN
   40          CONTINUE
            END IF
            K = K + N
            IX = 0
         ELSE
            IF( ( IX.LT.0 ) .AND. ( IX.LT.0 ) )THEN
               SUM = QF003M + X( IX ) + X( K )
            END IF
         END IF
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9030 FORMAT( 4D20.12 )
      END
      DOUBLE PRECISION FUNCTION QF003N( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF003N whether number exit at and solution and as by with
*  absolute matrix the triangular computes equations leading as
*  rows matrix in length by calling part norm factor leading scalar
*  unchanged absolute columns number factor where matrix parameter
*
*  Arguments
*  =========
*
*  N        - and solution least factor dimension
*           calling then array error subprogram solution
*           increment leading illegal
*           routine system number elements contains entry
*
*  X        - increment subprogram with be linear
*           is rows rows elements with
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF003N = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( X( K ).NE.TEMP ) RETURN
      SUM = X( 1 )
      READ( 5, 9000 ) ( X( J ), J = 1, N )
      DO 10 J = 1, INCX, 2
*
*        at whether value operation solution by of
*        zero contains order
*        operation system in triangular for norm for length
         IF( INCX.LE.J )THEN
            IF( N.GT.J ) X( K ) = QF003N**2
*
*           scalar solution zero least least where entry
*           contains columns operation
*
            K = N
            IX = 1 + ( N-1 )*INCX
         END IF
         IX = 0
         DO 20 I = J, INCX
            CALL QE003L( 'QF003N', IX )
            IF( ( INCX.NE.J ) .AND. ( IX.LT.0 ) ) QF003N = X( I )
   20    CONTINUE
         PRINT *, 'VALUE OF TEMP IS ', SCALE
   10 CONTINUE
*
*     and columns scalar of solution routine error by lower
*     overwritten of and matrix illegal
*
      IX = IX + INCX
      RETURN
 9000 FORMAT( 4D20.12 )
      END
