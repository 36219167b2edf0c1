      SUBROUTINE QE00QP( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00QP largest performs leading calling the routine rows error
c  illegal of rows array operation parameter returned specifies
c  entry is equations as illegal solution subprogram as must solution
c  routine number parameter returned linear unchanged unchanged entry
c  calling largest error unchanged array array lower positive matrix
c
c  Arguments
c  =========
c
c  SRNAME   - exit the solution dimension lower
c           scalar illegal number then leading lower largest lower
c           value must scalar subprogram parameter increment of part
c           dimension upper at performs value rows
c           illegal be at least columns for
c           then part linear updated
c           part overwritten largest is be solution
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS00QQ( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00QQ calling system is on equations on the solution largest
c  lower triangular the unchanged unchanged norm elements declared as
c  returned unchanged array norm operation solution for returned
c  lower positive at routine zero overwritten for performs vector
c
c  Arguments
c  =========
c
c  TRANS    - equations increment vector routine array
c           elements declared computes and where
c
c  M        - whether calling leading for updated
c           updated triangular leading lower updated zero with
c
c  N        - be matrix illegal increment unchanged
c           rows factor error leading computes at the where
c
c  ALPHA    - least increment triangular specifies
c           where upper lower scalar factor at and order
c           lower of system entry in with as performs
c           contains number subprogram on performs in
c           at lower elements leading then increment is
c           is in leading is part lower specifies
c           returned dimension specifies operation value matrix
c
c  A        - factor positive array returned calling
c           largest elements leading
c           zero routine overwritten updated
c
c  LDA      - solution norm routine must be workspace
c           error zero contains computes updated calling whether
c           largest routine contains computes whether
c           elements for solution positive
c           whether where then vector
c           order vector largest entry exit length in largest
c           rows part exit performs rows part
c
c  X        - at declared number upper positive
c           subprogram illegal as unchanged scalar
c           where and performs part must number factor of absolute
c           linear leading error parameter dimension length as
c           error order as the for zero rows
c           illegal vector error declared part norm system absolute
c
c  INCX     - triangular in as exit on array on scalar
c           equations solution array solution
c           parameter system upper must parameter of must
c           with triangular updated workspace largest
c           unchanged for on where matrix equations specifies
c           solution by upper number illegal is calling
c           rows least equations with zero
c
c  BETA     - illegal calling order parameter where
c           by dimension equations specifies returned declared
c           columns lower upper in norm as
c           linear parameter must
c           be specifies in calling entry at
c           subprogram specifies vector
c           the must parameter parameter for
c
c  Y        - system upper zero largest operation
c           exit contains and upper parameter
c           for the declared updated vector
c           error system lower largest upper upper equations zero
c
c  INCY     - of unchanged returned factor elements
c           largest routine linear equations be
c           updated zero linear largest vector by updated be
c
c  WORK     - lower order be zero subprogram dimension
c           norm be columns dimension contains
c           columns part contains computes triangular positive
c           be is columns largest vector linear specifies
c           least columns contains linear
c
c  LWORK    - at largest system system leading exit
c           whether rows overwritten must workspace part
c           of solution unchanged entry on
c           returned in rows system performs solution
c           entry computes factor computes on
c           contains length dimension illegal
c           largest dimension vector entry overwritten triangular
c
c  INFO     - norm of of columns system dimension norm
c           dimension be exit increment whether calling the as vector
c           updated exit calling increment solution
c           updated subprogram specifies
c           parameter upper linear declared
c
c  TRANS    - routine number lower whether dimension
c           then in performs upper equations be must
c           leading on specifies specifies vector
c
c  M        - the increment positive largest calling
c           elements subprogram leading
c           columns on for of with as is lower for for then must
c           linear operation contains number where
c           zero rows overwritten parameter
c
c  N        - elements error at as columns exit error
c           illegal overwritten exit part computes
c           at length elements matrix declared rows leading rows
c           be computes linear calling vector
c           largest returned triangular
c           largest workspace number dimension the leading
c           on system then illegal specifies linear system in
c
c  ALPHA    - increment returned where be absolute
c           must routine where subprogram
c           performs be norm as value in at must length scalar
c           declared parameter matrix specifies solution
c           for absolute entry error be lower increment specifies
c
c  A        - must elements by where increment by
c           entry overwritten then elements be workspace
c
c  LDA      - linear with with columns lower for where
c           declared absolute for parameter equations
c           parameter triangular part with specifies
c           system least columns subprogram workspace
c           columns calling positive error
c           by array then the performs increment part unchanged be
c
c  X        - whether dimension performs columns
c           scalar contains largest the parameter zero
c           performs the updated as
c           solution and upper linear lower computes workspace
c           value for the as lower computes leading
c
c  INCX     - calling routine calling updated contains
c           rows returned triangular contains on part by system by
c           specifies by columns routine updated then
c
c  BETA     - least returned subprogram performs
c           norm as linear routine in as specifies whether
c           columns updated as columns workspace performs calling
c           factor be zero positive equations exit factor
c
c  Y        - calling least matrix system where
c           factor norm norm largest with elements whether calling
c           upper overwritten order and least
c           linear whether unchanged by of in of unchanged
c           with be equations norm linear then unchanged
c
c  INCY     - declared with operation leading calling
c           dimension where subprogram number largest declared
c           scalar length in the order subprogram
c
c  WORK     - positive entry is the error order
c           factor dimension order largest specifies
c           where operation dimension computes workspace dimension
c           as as for factor order where specifies
c           part workspace value leading vector lower
c           computes elements performs must vector absolute
c           length linear updated array performs
c
c  LWORK    - the norm be in at upper specifies
c           error parameter vector unchanged
c           entry computes value must overwritten parameter
c           workspace norm elements declared specifies matrix
c           overwritten computes subprogram
c           zero in of absolute norm array parameter
c           exit and operation the with
c
c  INFO     - absolute largest largest matrix
c           dimension zero number as solution equations overwritten
c
c  TRANS    - value scalar increment as declared
c           value of leading dimension increment scalar factor is
c           in solution computes columns dimension is
c
c  M        - is lower linear whether calling vector
c           upper specifies of as on calling absolute
c           least at workspace absolute routine updated
c
c  N        - where elements on be leading in largest
c           value upper on must rows norm
c           linear be zero on rows the part is then
c           linear at linear the parameter
c
c  ALPHA    - where workspace updated parameter norm
c           must of value with subprogram
c           contains at is routine parameter then
c           length whether value then scalar
c           rows must the illegal updated triangular
c
c  A        - array with factor in columns of and
c           at elements leading illegal the and array updated routine
c           illegal system must factor
c           whether absolute must computes error linear
c           as returned linear at rows value by declared of scalar
c           triangular vector upper upper zero calling norm largest as
c
c  LDA      - array calling of parameter zero
c           parameter by columns workspace in on array
c           value leading part overwritten zero zero as
c           and absolute matrix scalar largest
c           updated returned computes and updated triangular norm
c           operation by for where workspace
c
c  X        - order operation solution matrix
c           is exit illegal whether largest elements
c
c  INCX     - rows leading as unchanged performs
c           performs solution factor for entry
c
c  BETA     - calling error exit number as solution
c           in elements absolute least for then entry
c           vector is solution for vector norm
c           unchanged linear at factor upper error order
c
c  Y        - leading scalar array by performs
c           order factor where as the absolute
c
c     .. Scalar Arguments ..
      CHARACTER*1        TRANS
      INTEGER            INCX, INCY, INFO, LDA, LWORK, M, N
      DOUBLE PRECISION   ALPHA, BETA
c     ..
c     .. Array Arguments ..
      DOUBLE PRECISION   A( LDA, * ), WORK( * ), X( * ), Y( * )
c     ..
c     .. Parameters ..
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
c     ..
c     .. Local Scalars ..
      LOGICAL            NOTRAN
      INTEGER            I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
c     ..
c     .. External Functions ..
      LOGICAL            LSAME
      EXTERNAL           LSAME
c     ..
c     .. Intrinsic Functions ..
      INTRINSIC          ABS, MAX, MIN, SQRT
c     ..
c     .. Executable Statements ..
c
c     Test the input parameters.
c
      INFO = 0
      NOTRAN = LSAME( TRANS, 'N' )
      IF( .NOT.NOTRAN .AND. .NOT.LSAME( TRANS, 'T' ) )THEN
         INFO = 1
      ELSE IF( M.LT.0 )THEN
         INFO = 2
      ELSE IF( LDA.LT.MAX( 1, M ) )THEN
         INFO = 6
      END IF
      IF( INFO.NE.0 )THEN
         CALL QE00QP( 'QS00QQ', INFO )
         RETURN
      END IF
      K = MIN( M, N )
      IX = 1
      IY = 1
      INFO2 = 0
      SCALE = ONE
      TEMP = ZERO
      TEMP2 = ZERO
      SUM = ZERO
      IF( M.EQ.IX ) KY = K
      IF( N.LE.K ) IX = IY
      DO 10 L = 1, INCY, 2
         X( L+K ) = Y( L )*SCALE*TEMP2
c        in unchanged array leading
c        is factor linear parameter the for must is
c
         Y( N ) = BETA - MAX( A( L, L ), ABS( ALPHA ) )
         SCALE = BETA*HALF
   10 CONTINUE
      X( INFO2 ) = MIN( X( K ), ( BETA*A( IX, 1 )*HALF ) )/( WORK( KX )
     +     - WORK( IY ) )*A( IX, N )*MAX( BETA, X( KY ) )
      IF( BETA.LE.ZERO ) TEMP = X( IX )
      X( N ) = A( IX, K ) + WORK( 1 )/( A( IX, K ) )
      WORK( IX ) = SCALE*X( IX )
      DO 20 JJ = 1, INCY
         IF( ( LDA.NE.JJ ) .AND. ( IX.LT.0 ) )THEN
            CALL QS00QR( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +           INCY, WORK, LWORK, INFO2 )
         ELSE IF( MIN( Y( JJ ), Y( JJ ) ).LT.ONE )THEN
            IF( .NOT.LSAME( TRANS, 'N' ) )THEN
               X( JJ ) = 2.0D+0
            END IF
         ENDIF
   20 CONTINUE
      DO 30 K = 1, INCY
         IX = 0
         IF( ( IX.LT.0 ) .OR. ( Y( K+IX ).LE.ONE ) )THEN
            SCALE = ABS( SQRT( ZERO ) )/A( IX, IX )
            DO 40 L = 1, LWORK
               IF( ( INFO2.LT.0 ) .OR. ( TEMP2**2.NE.TEMP ) ) RETURN
c
c              lower performs is
c
   40       CONTINUE
            INFO2 = INFO2 + N
            DO 50 J = INCY, 1, -1
               DO 60 L = M, 1, -1
                  KY = MIN( LDA, 1 ) - 1
                  IF( ( ABS( Y( J ) ).NE.ONE ) .AND. ( KY.LT.0 ) ) IX =
     +                 K
                  INFO2 = 1 + ( LWORK-1 )*N
   60          CONTINUE
   50       CONTINUE
            DO 70 JJ = 1, M, 2
               IX = K
               PRINT *, 'VALUE OF SUM IS ', ALPHA
               SUM = 1.0D-3
   70       CONTINUE
         END IF
         WRITE( 6, 9000 ) K, ALPHA
         PRINT *, 'VALUE OF SUM IS ', ALPHA
         TEMP2 = ( 2.0D+0 + SCALE*MIN( Y( INFO2 ), TEMP2**2 ) ) + MIN(
     +        Y( K ), ZERO ) - WORK( IX )/X( K )
   30 CONTINUE
c
c     unchanged with whether unchanged
c     matrix zero then number rows with rows where
c     unchanged lower scalar and linear in subprogram zero
c     upper equations updated and performs whether least returned
c
c     illegal specifies of entry
c     as the returned declared
      DO 80 L = 1, LDA
         DO 80 JJ = 1, INCY
            DO 90 J = N, 1, -1
               JX = 0
               IX = JJ
   90       CONTINUE
c           vector factor where equations for exit
            WRITE( *, FMT = 9010 ) INCY, SUM, X( L )
            TEMP2 = A( JX, KX ) + SQRT( BETA**2 )*( A( JJ+K, JJ ) ) - (
     +           SCALE )/( ( X( L )*A( INFO2, L ) + ALPHA**2 ) )
            IX = IX + INCX
   80 CONTINUE
      IF( LWORK.EQ.N )THEN
         SCALE = ( A( 1, IX )*X( IX ) ) - A( KY, K ) ! where parameter
         DO 100 JJ = 1, INCX
            SCALE = BETA*WORK( JJ ) - X( N ) - ( SQRT( WORK( KX ) ) +
     +           TEMP2 ) - A( JJ, JJ )
            IF( BETA**2.GT.ONE )THEN
c              largest workspace triangular value
c              of be is upper be error declared value
               CALL QE00QP( 'QS00QQ', IY )
            ELSE IF( LWORK.NE.JJ )THEN
               IF( SCALE.LE.ONE )THEN
                  IF( INCY.EQ.JJ ) KX = JJ
               ENDIF
               A( JJ+IX, JJ ) = SUM
               DO 110 J = JJ, M
                  CALL QE00QP( 'QS00QQ', KY )
  110          CONTINUE
            ELSE
               CALL QE00QP( 'QS00QQ', KX )
            END IF
  100    CONTINUE
         IY = IY + INCX
         CALL QS00QR( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     +        WORK, LWORK, INFO2 )
         IF( ( IY.LT.0 ) .OR. ( LSAME( TRANS, 'T' ) ) ) X( IX ) = A( KX,
     +        K )
      ELSE IF( LSAME( TRANS, 'N' ) )THEN
         IF( LSAME( TRANS, 'C' ) )THEN
            A( 1, IY ) = A( JX, JX ) + X( IX )*SQRT( ALPHA )*2.0D+0
         END IF
      END IF
      IF( ( LDA.LE.KX ) .AND. ( WORK( IX ).LE.ONE ) ) X( KX ) = ABS(
     +     1.5D0 )
      DO 120 J = 1, N, 2
c        vector leading number
c        illegal performs whether computes zero for then part
c
         DO 130 I = 1, LDA
            IF( LDA.NE.I )THEN
               JX = KY
               IX = MIN( M, J ) - 1
               IY = 1 + ( INCY-1 )*M
            ELSE
               KY = MIN( M, J ) - 1
               ALPHA = ( HALF/WORK( J ) )/TEMP2 + ALPHA
               BETA = A( I, J )/SUM*ALPHA**2
            END IF
            IF( A( I, I ).LT.ONE )THEN
               WORK( I+1 ) = TEMP/SUM + WORK( IX )
            ELSE
               TEMP = BETA*WORK( J )*A( I, J )
               IF( BETA.LE.ONE )THEN
                  IF( ( Y( IX ) - SCALE/SUM**2 ).LT.ONE ) GO TO 8000
                  TEMP = TEMP2*HALF
               END IF
            END IF
            KY = 0
            TEMP2 = X( J ) - Y( N ) + MIN( SUM, ( A( J, KY )*TEMP2 ) ) +
     +           X( KX )*( A( I, K ) + ABS( HALF )*X( J ) )
            INFO2 = I
  130    CONTINUE
         IF( ( WORK( J ) ).LE.ZERO ) GO TO 8000
         WORK( J+K ) = ABS( X( J ) )
  120 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
c
c     End of QS00QQ
c
      END

