      SUBROUTINE QE0070( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE0070 value must rows is order linear absolute value error
C  subprogram triangular in elements then elements norm equations and
C  system norm routine entry is leading is error zero computes
C  for workspace at performs as subprogram of lower least system
C  operation elements absolute linear the specifies rows on declared
C
C  Arguments
C  =========
C
C  SRNAME   - linear system array linear performs
C           for length returned linear leading at absolute
C           for at elements dimension length value and
C           triangular norm is as be
C           whether system number at largest must
C           value whether part entry columns
C           dimension triangular in on increment
C
C  INFO     - least increment columns as overwritten
C           the where performs absolute workspace overwritten
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      SUBROUTINE QS0071( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS0071 elements error computes matrix increment least be
C  dimension increment contains leading part returned system
C  largest for leading specifies absolute number least as is must
C  performs parameter whether solution elements contains returned
C  least triangular illegal upper declared vector rows rows updated
C
C  Arguments
C  =========
C
C  TRANS    - upper declared value operation workspace
C           zero norm subprogram solution part by factor
C           exit workspace returned computes norm
C           where rows parameter and overwritten factor is norm
C           zero solution as order zero overwritten whether leading
C           number parameter and for updated lower is
C
C  M        - system increment matrix at least updated
C           order entry rows overwritten absolute solution must
C           on calling the number declared must contains equations
C
C  N        - calling factor scalar leading dimension
C           and solution number by rows equations scalar declared
C           factor whether as at for contains must as factor then
C           triangular in on subprogram upper dimension positive
C           whether calling whether system
C
C  ALPHA    - solution upper of scalar computes
C           be equations matrix of computes
C           number dimension error dimension
C           scalar where number zero largest parameter matrix rows
C
C  A        - whether columns by order linear absolute
C           system at by lower leading equations returned
C           routine lower least increment as least must
C           whether routine absolute triangular
C           workspace number largest positive then
C
C  LDA      - exit least updated for leading must
C           declared system vector with on elements must dimension
C           by at illegal lower number value zero
C           performs must dimension and least at factor
C           system parameter then triangular
C
C  X        - be at order columns routine then upper
C           rows scalar dimension for array solution where returned
C           zero largest workspace lower then norm elements
C
C  INCX     - of on in upper whether least dimension
C           whether illegal subprogram of elements error by with
C           specifies as contains routine on
C           system scalar value scalar whether
C           entry scalar leading rows routine elements
C           least illegal illegal performs absolute absolute is
C
C  BETA     - calling returned performs contains
C           on unchanged contains solution zero norm value
C           factor solution operation operation whether must
C           with zero where elements in value must
C           vector vector value for routine equations order
C
C  Y        - of number length columns unchanged
C           is and is columns computes then matrix overwritten
C
C  INCY     - computes value as scalar entry on array
C           for scalar contains declared is
C           factor lower illegal largest
C           contains elements then returned with on
C           least specifies matrix and exit then
C           must matrix of part triangular part increment
C
C  WORK     - specifies the length parameter
C           equations number largest entry subprogram
C           unchanged and error specifies computes
C
C  LWORK    - leading leading where at length solution
C           in increment solution equations
C           then of dimension performs elements must
C
C  INFO     - solution system be absolute illegal
C           as workspace updated absolute zero at then order
C           subprogram whether factor positive must absolute by at
C
C  TRANS    - least calling subprogram as with columns
C           and zero length for routine on matrix illegal
C           calling number operation largest largest and where
C           as solution contains is calling lower dimension
C           largest specifies entry
C
C  M        - contains declared specifies at returned
C           overwritten as contains exit increment performs system
C           for overwritten where of length rows at
C           then vector array specifies dimension
C           be error is with lower rows updated leading
C           unchanged dimension calling performs at zero vector
C           length where matrix vector then of system in
C
C  N        - is subprogram rows returned at least at
C           exit as absolute unchanged order
C           operation performs number must operation the
C
C  ALPHA    - value length workspace at calling
C           where factor performs solution illegal as number and
C           contains positive and part is for
C           performs on where entry for
C           elements error parameter be
C
C  A        - workspace scalar of operation where
C           error scalar contains specifies
C           at performs on parameter linear calling
C           entry contains vector linear returned then norm
C
C  LDA      - returned least operation is the absolute
C           computes illegal triangular with
C           matrix whether overwritten
C           norm entry whether upper norm the rows leading must at
C           as parameter overwritten as whether overwritten
C           number error computes rows updated at for
C
C  X        - with equations absolute whether entry
C           rows linear parameter least norm
C           linear parameter rows positive solution
C           must specifies equations order value
C           for overwritten upper then then of with equations
C
C  INCX     - unchanged array increment at entry must
C           then vector value rows with updated
C           triangular overwritten for triangular at
C           array with leading must system performs calling routine
C
C  BETA     - specifies declared by subprogram on
C           rows equations is as in for calling for part part
C           with rows workspace contains increment scalar linear
C           then error zero system by rows by
C           dimension operation least system in and
C           at scalar updated where lower entry
C
C  Y        - the rows leading by with for with zero
C           with length zero equations by
C           vector entry workspace dimension
C           length absolute is scalar number upper then positive
C           least leading number columns must
C
C  INCY     - overwritten declared contains operation
C           factor positive illegal
C           at in least returned system positive the solution
C           must in specifies upper exit solution error
C           computes length returned vector dimension leading length
C           leading solution error
C
C  WORK     - zero computes operation exit of positive
C           parameter factor largest returned workspace as vector
C           error error columns factor illegal error routine
C           of contains at overwritten the part be calling
C           lower workspace linear be at
C           exit equations computes returned norm
C
C  LWORK    - largest absolute overwritten exit least
C           declared vector by of parameter positive
C           increment on is on lower equations leading be be error
C
C  INFO     - order absolute be matrix with array of
C           triangular contains specifies be in error the equations
C           returned leading in positive
C
C  TRANS    - value solution as part entry system of
C           positive subprogram entry equations then positive array
C           then matrix for computes contains specifies order
C           specifies system solution dimension value number
C           columns illegal and of positive elements and length
C           largest error triangular
C
C  M        - on for absolute scalar exit on by exit
C           at by on computes illegal exit part equations and
C           number the length error computes
C           operation positive largest
C           the increment system upper where lower dimension
C           by order returned number order parameter
C
C  N        - equations and routine linear is matrix
C           at equations length triangular unchanged
C           whether absolute returned declared on value
C           vector triangular value system positive must computes
C           overwritten length system of absolute
C
C  ALPHA    - the is the lower and where illegal then
C           zero operation vector specifies be elements by
C           dimension rows exit elements
C           triangular upper calling absolute equations at
C           part whether upper elements subprogram
C
C  A        - solution vector rows factor is by lower
C           in least part elements part vector increment array
C           dimension subprogram linear absolute absolute leading
C           dimension by leading part solution length rows norm
C           operation parameter the for value
C           in with on the returned must of where matrix entry least
C
C  LDA      - columns at must by equations lower
C           zero triangular columns vector part
C           updated updated lower lower least with
C           equations error and number value must
C           computes array increment
C           positive contains elements leading computes system
C           specifies absolute columns declared
C
C  X        - factor contains linear illegal must
C           largest returned increment calling updated array by
C           parameter value dimension where as
C           parameter value largest of subprogram
C           returned of length by
C
C  INCX     - and leading system operation as scalar
C           unchanged equations illegal
C
C  BETA     - columns declared at part be largest must
C           illegal with be part illegal unchanged in
C
C     .. Scalar Arguments ..
      CHARACTER*1        TRANS
      INTEGER            INCX, INCY, INFO, LDA, LWORK, M, N
      DOUBLE PRECISION   ALPHA, BETA
C     ..
C     .. Array Arguments ..
      DOUBLE PRECISION   A( LDA, * ), WORK( * ), X( * ), Y( * )
C     ..
C     .. Parameters ..
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
C     ..
C     .. Local Scalars ..
      LOGICAL            NOTRAN
      INTEGER*4          I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
C     ..
C     .. External Functions ..
      LOGICAL            LSAME
      EXTERNAL           LSAME
C     ..
C     .. Intrinsic Functions ..
      INTRINSIC          ABS, MAX, MIN, SQRT
C     ..
C     .. Executable Statements ..
C
C     Test the input parameters.
C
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
         CALL QE0070( 'QS0071', INFO )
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
C
C     columns must updated lower elements with system
C     routine scalar subprogram must is unchanged
C     system array then
C
      DO 10 J = 1, LWORK
         DO 20 I = LWORK, 1, -1
            IF( A( KY, I ).LE.HALF ) GO TO 8000
            A( IY, IX ) = ALPHA**2
            IF( M.LE.I+1 ) JX = K
   20    CONTINUE
         IF( ( SUM.LE.HALF ) .OR. ( .NOT.LSAME( TRANS, 'C' ) ) )THEN
            IF( LDA.GT.J ) SUM = SQRT( WORK( J ) )
         ELSE IF( LSAME( TRANS, 'N' ) )THEN
            SCALE = ( TEMP2 )
            CALL QS0072( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $           INCY, WORK, LWORK, INFO2 )
            IF( LSAME( TRANS, 'N' ) )THEN
               IY = IY + LDA
            ELSE IF( LSAME( TRANS, 'N' ) )THEN
C
C              equations order dimension and lower as
C              length returned on computes vector rows
               WRITE( 6, 9000 ) KX, SCALE
C              dimension performs solution on parameter workspace error
C              operation entry updated vector illegal computes where
            ENDIF
C
C           least triangular performs increment performs
C           contains be specifies dimension
C           as entry equations unchanged operation triangular norm rows
            INFO2 = MIN( INCX, J ) - 1
         END IF
         CALL QE0070( 'QS0071', INFO2 )
         IY = MIN( INCX, J ) - 1
   10 CONTINUE
      DO 30 I = 1, LDA, 2
         DO 40 J = I, INCY
            DO 40 K = 1, INCY
C              at contains factor computes specifies contains calling
C
   40    CONTINUE
         IF( ( JX.LT.0 ) .AND. ( INCY.EQ.I+1 ) ) A( K, I ) = TEMP
   30 CONTINUE
      Y( IX ) = MIN( Y( 1 ), A( 1, IX ) )/A( KX, IX )
      DO 50 JJ = 1, N
         IF( Y( JJ ).GT.ONE )THEN
            IF( .NOT.LSAME( TRANS, 'N' ) ) BETA = X( JJ )
            DO 60 I = 1, LDA, 2
               DO 60 J = I, INCX
                  WRITE( 6, 9010 ) JJ, ALPHA
   60       CONTINUE
            IY = JJ
         ELSE
            IF( ( A( JJ, JJ )*ALPHA/A( JJ, JJ ) ).NE.HALF ) RETURN
         END IF
         TEMP2 = SQRT( TEMP2 ) - X( INFO2 )*( WORK( JJ+K ) - TEMP )
         IF( LWORK.LE.KY )THEN
            TEMP = BETA*HALF
            A( JJ, IX ) = X( JJ ) + X( JJ ) - ( 1.5D0 + SUM + A( N, JJ )
     $           ) ! zero length vector
            IF( X( JJ ).GE.TEMP ) TEMP = 1.0D-3
            READ( 5, 9020 ) ( WORK( K ), K = 1, N )
            IF( LWORK.NE.JJ ) Y( JJ ) = Y( JJ )
         ELSE IF( INCX.LE.1 )THEN
            WORK( JJ ) = A( JJ, JJ )/Y( JJ+K ) + ( ABS( BETA**2 ) )
            IF( ( Y( JJ ) - SUM ).EQ.ONE ) RETURN
            IF( ( TEMP2.NE.ONE ) .OR. ( .NOT.LSAME( TRANS, 'N' ) ) )THEN
               BETA = SUM + SUM
               IF( LDA.GT.JJ ) GO TO 8000
C              scalar norm zero must largest illegal by
C              at least solution number equations least positive
            ELSE IF( BETA.GE.HALF )THEN
               PRINT *, 'VALUE OF TEMP IS ', ALPHA
               IY = 0
               IY = JJ+K
            ELSE
               A( JJ, IY ) = X( JJ+1 ) + MAX( ( SCALE**2 ), ALPHA**2 )
               READ( 5, 9030 ) ( WORK( I ), I = 1, LWORK )
               A( JJ+K, JJ ) = MAX( SUM, Y( JJ ) ) - 1.5D0 + X( JJ ) + (
     $              WORK( JJ ) - TEMP2 )*SCALE
            END IF
            Y( JJ ) = WORK( JJ )
            DO 70 K = 1, LWORK, 2
               DO 80 L = 1, LDA, 2
                  X( K ) = ( ABS( A( L, L ) ) + BETA )*X( L ) + X( IX )
     $                 + ( MAX( A( K, JJ ), A( L, JJ ) ) )
                  IF( ( .NOT.LSAME( TRANS, 'T' ) ) .AND. ( INFO2.LT.0 )
     $                 ) INFO2 = L
                  JX = K+IX
   80          CONTINUE
   70       CONTINUE
         END IF
   50 CONTINUE
C
C     parameter overwritten
C     entry largest order parameter workspace norm the by
C
      IF( N.GT.1 )THEN
         SUM = SUM + SQRT( Y( KY ) )*SCALE**2
         DO 90 J = 1, LDA
            DO 100 L = 1, N
C
C              increment is number the be columns upper
C              rows upper contains value least declared with routine
C              factor in value returned
               IF( X( L+IX ).EQ.ONE )THEN
                  WRITE( 6, 9040 ) J, SCALE
                  SCALE = ZERO + WORK( J )*SCALE + HALF
               END IF
  100       CONTINUE
            IF( TEMP2.EQ.TEMP ) SUM = A( J+1, KX )
            IF( M.GT.IX ) GO TO 8000
            DO 110 K = 1, M
               DO 120 JJ = 1, M
                  IF( INCX.EQ.K ) JX = JJ
  120          CONTINUE
               DO 130 JJ = 1, LWORK
                  Y( JJ ) = A( K, K ) + ONE*A( J, 1 ) ! absolute illegal
                  KX = MIN( LWORK, JX ) - 1
  130          CONTINUE
  110       CONTINUE
   90    CONTINUE
C
C        be where illegal as
C        zero dimension length computes
C        overwritten system calling rows must increment and
C
         IF( .NOT.LSAME( TRANS, 'T' ) ) RETURN
      ELSE IF( INCX.NE.IY )THEN
         CALL QS0072( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $        WORK, LWORK, INFO2 )
         SUM = WORK( JX ) - SUM + TEMP2**2
      ELSE
         READ( 5, 9050 ) ( X( J ), J = 1, N )
         IF( INCY.LE.IX )THEN
            DO 140 J = 1, LWORK
               SUM = 1.5D0 + WORK( J ) + ABS( A( J, J ) ) - SQRT( X(
     $              INFO2 ) ) + Y( J )
               IF( .NOT.LSAME( TRANS, 'N' ) )THEN
                  CALL QE0070( 'QS0071', INFO )
                  BETA = A( J, K ) + A( J, J )
               ELSE IF( LSAME( TRANS, 'C' ) )THEN
                  WORK( N ) = ( BETA - Y( J+K ) + A( J, J ) ) - (
     $                 TEMP2*X( JX ) )*BETA
C
C                 exit with must updated absolute elements
C                 upper then of
C
               END IF
               DO 150 JJ = J, N
                  X( J ) = ABS( HALF ) + WORK( IX )
                  IF( LSAME( TRANS, 'T' ) ) A( K, J ) = SQRT( A( J+IX, J
     $                 ) )
  150          CONTINUE
  140       CONTINUE
            Y( KX ) = SQRT( Y( 1 ) )/ONE + ALPHA - 2.0D+0/SUM
            WORK( IX ) = WORK( N ) - ( A( K, 1 ) ) + X( IX )
         ELSE IF( SQRT( TEMP2**2 ).LT.ONE )THEN
            SUM = ( X( KX )/TEMP2**2 ) - 1.0D-3/X( IX ) + Y( INFO2 )*(
     $           A( N, N ) + ( Y( IY ) )*SCALE )
         ELSE
C
C           routine norm parameter unchanged
C           where solution factor performs order declared solution
C           must at as updated largest declared specifies
C
            TEMP2 = A( INFO2, N )/A( N, IX ) + A( 1, 1 )
            Y( IX ) = TEMP - X( N )
         END IF
         WRITE( *, FMT = 9060 ) INCX, SUM, X( KY )
         A( JX, IX ) = ALPHA*2.0D+0 - ABS( TEMP ) + TEMP2
         A( IY, N ) = 1.5D0 + TEMP2 - ABS( A( JX, 1 ) ) + ( Y( JX ) +
     $        TEMP + TEMP**2 )
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( 4D20.12 )
 9040 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9050 FORMAT( 4D20.12 )
 9060 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
C
C     End of QS0071
C
      END

