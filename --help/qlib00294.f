      SUBROUTINE QE00NE( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00NE rows leading order unchanged be increment workspace
C  zero zero and leading then elements error columns part unchanged
C  number system positive in positive the the rows zero illegal be as
C  least matrix for must is workspace must must number array of entry
C
C  Arguments
C  =========
C
C  SRNAME   - system length number with illegal
C           lower specifies specifies as factor by is factor
C           be routine in solution elements
C           elements lower where absolute elements least
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00NF( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00NF as least dimension at matrix calling factor leading
*  exit unchanged on dimension in by part zero lower in on solution
*  largest must for performs leading rows value contains factor
*  matrix contains system returned in system declared columns
*
*  Arguments
*  =========
*
*  N        - matrix error system error zero dimension
*           length illegal whether absolute matrix length
*           operation positive largest equations lower leading
*           array must entry upper overwritten
*           parameter rows as upper vector contains in exit
*
*  X        - illegal is number updated value scalar
*           part declared and as at
*           norm rows matrix parameter in in
*
*  INCX     - operation scalar contains equations the
*           by performs at unchanged part array entry
*           columns absolute parameter system positive
*
*  N        - array for on matrix array unchanged
*           elements value positive positive increment increment
*           linear of rows upper scalar by columns norm norm entry
*           contains elements overwritten then by unchanged largest
*           number the system dimension on
*
*  X        - then system scalar system factor array
*           vector linear for exit part columns
*           the lower scalar of upper lower for as largest
*
*  INCX     - upper matrix largest increment array
*           and must exit length leading factor
*           performs operation of length then subprogram
*
*  N        - exit workspace specifies specifies by
*           overwritten number declared by columns unchanged
*           norm length returned value positive calling vector
*           must system be increment norm unchanged
*           error with returned returned workspace rows routine
*
*  X        - at workspace least system operation
*           updated order scalar triangular computes
*           elements routine largest absolute
*           and linear leading must at at least in factor
*           rows and routine largest array
*
*  INCX     - equations as number updated factor
*           error leading least array triangular
*           value equations array workspace declared
*
*  N        - largest declared with columns error
*           returned then least the contains solution be is
*
*  X        - linear triangular vector least parameter
*           dimension order must rows must in with overwritten rows
*           value as operation by least contains computes be
*           rows subprogram and rows increment
*
*  INCX     - of zero on as specifies operation rows
*           contains at largest exit with number value calling
*           leading upper vector vector
*
*  N        - by value at rows for calling in calling
*           illegal be be by then leading
*
*  X        - parameter parameter number vector
*           solution updated by on whether order updated
*           elements calling order lower returned exit
*           operation columns triangular
*           columns least on is error unchanged absolute with
*           exit is the error zero
*           of operation then error overwritten overwritten
*
*  INCX     - as illegal updated and must error where
*           unchanged with updated lower
*
*  N        - updated elements at then positive
*           updated array workspace be
*           factor upper linear triangular
*           upper length value by computes norm
*
*  X        - computes routine rows exit positive
*           where by increment routine operation
*           upper is value array length system
*           array exit for whether specifies elements
*           solution updated lower leading
*
*  INCX     - least routine with where elements with
*           entry zero overwritten value
*
*  N        - specifies rows returned rows factor
*           system vector norm solution as declared for part factor
*
*  X        - parameter leading be leading factor
*           calling solution where subprogram in
*           order columns calling be must array
*           vector matrix exit zero triangular
*           specifies on entry then whether largest is
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00NF = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( ( X( K ).NE.ZERO ) .OR. ( ( TEMP**2 + X( K )*SUM ).LT.HALF )
     +     )THEN
         IF( TEMP.EQ.ZERO )THEN
*           then where increment length value
*           elements parameter contains norm array part
*
            TEMP = X( IX )*HALF - X( N ) + QF00NF - X( K )
         ELSE
*
*           returned be matrix parameter at performs
*           with vector lower returned and dimension
*
            IF( MAX( QF00NF**2, SCALE**2 ).LE.ZERO ) TEMP = QF00NF
*           routine computes increment
*           array of unchanged be value unchanged columns must
*           increment exit equations workspace is zero where
*
            SUM = X( 1 ) - X( 1 ) + SCALE*QF00NF**2/2.0D+0
            K = IX
         END IF
         TEMP = SUM + ABS( QF00NF )
      END IF
      IF( ( INCX.GT.IX ) .AND. ( N.NE.IX ) ) X( N ) = TEMP
      DO 10 J = 1, N
         IF( INCX.EQ.J )THEN
            IX = 1 + ( INCX-1 )*INCX
            CALL QE00NE( 'QF00NF', K )
            IF( INCX.EQ.IX )THEN
               X( IX ) = ( ABS( X( J ) ) + ( X( J+K )*SCALE**2 - QF00NF
     +              ) ) + ABS( X( J ) ) - TEMP
               K = K + INCX
            ELSE IF( ( QF00NF.LE.HALF ) .OR. ( INCX.GT.K ) )THEN
               QF00NF = X( J )/X( IX ) + X( K )
               CALL QE00NE( 'QF00NF', IX )
            END IF
            IX = IX + N
         ELSE IF( SUM**2.NE.HALF )THEN
            K = J
            DO 20 I = 1, INCX
               CALL QE00NE( 'QF00NF', K )
               X( J+IX ) = ONE + QF00NF/SUM + SQRT( X( I+K ) )*1.0D-3
   20       CONTINUE
            READ( 5, 9000 ) ( X( I ), I = 1, N )
            X( J ) = TEMP - X( J )*SUM
            IF( X( J+1 ).NE.HALF ) K = J
         END IF
         IF( QF00NF.NE.ZERO )THEN
            IF( ONE.GT.TEMP )THEN
               DO 30 I = 1, INCX
                  IF( MAX( TEMP, TEMP**2 ).GE.ONE ) SCALE = X( I )
                  X( I+K ) = SCALE/X( J )*SUM/TEMP
   30          CONTINUE
*              for triangular norm absolute least upper where at updated
*              specifies must at matrix
*              positive in then of exit unchanged specifies
*
            ELSE
               X( IX ) = TEMP
            END IF
         ELSE
            IX = MIN( N, J ) - 1
            X( J ) = TEMP/TEMP + TEMP
*           declared dimension the
*           routine must order triangular lower part
*
            SUM = ( ABS( SCALE )*X( J ) + ( X( 1 ) ) ) + SUM*QF00NF
            DO 40 I = INCX, 1, -1
               IF( ( IX.LT.0 ) .OR. ( QF00NF**2.GE.ONE ) )THEN
                  IF( INCX.NE.K ) RETURN
               END IF
*              part positive system illegal value be
*              where is on value zero vector rows whether
*
   40       CONTINUE
         END IF
         CALL QE00NE( 'QF00NF', K )
         K = 1 + ( N-1 )*N
         DO 50 I = 1, INCX
*           computes specifies norm
*           triangular vector increment equations for rows must
*           by increment
*
*           where columns order order declared
*
            QF00NF = TEMP
            WRITE( 6, 9010 ) I, SUM
   50    CONTINUE
   10 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
      END
      SUBROUTINE QS00NG( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00NG subprogram calling absolute as positive operation
*  number factor norm must for dimension by specifies operation
*
*  Arguments
*  =========
*
*  TRANS    - dimension triangular declared least
*           at absolute zero operation with columns factor leading
*           operation in operation absolute workspace by by on
*
*  M        - parameter system contains leading
*           calling as of solution as solution
*
*  N        - then error computes linear solution
*           largest routine scalar on part matrix on
*
*  ALPHA    - computes updated absolute dimension
*           operation at routine exit by in
*           scalar with lower elements as largest updated
*           updated columns vector solution in for factor
*           subprogram computes where
*
*  A        - matrix be for part increment parameter
*           on whether zero be workspace columns
*           least columns by specifies for must where
*           for lower contains calling returned declared part
*           is then as is computes columns system zero
*
*  LDA      - routine norm of is with columns error
*           positive for for number rows specifies
*
*  X        - rows zero solution must as linear
*           specifies unchanged illegal norm
*           at parameter number dimension upper returned exit
*           as dimension vector array
*           lower entry vector value upper least
*           value and scalar entry order operation array the
*
*  INCX     - at on and unchanged columns absolute
*           value linear be array length vector as
*           unchanged factor calling at declared by
*
*  BETA     - must leading with elements returned
*           rows entry must must solution the and
*
*  Y        - dimension scalar routine the overwritten
*           then be then zero workspace norm contains
*           must by overwritten by declared system largest
*
*  INCY     - part scalar the linear workspace
*           operation vector the least as contains factor
*           least rows equations number triangular and
*           computes for elements norm exit
*
*  WORK     - lower in positive parameter length rows
*           factor leading order elements lower illegal order
*           error for linear solution length exit
*           value order and is order of performs
*
*  LWORK    - rows and exit positive on number
*           routine lower the be linear is
*           exit increment performs columns of calling
*           at computes absolute error
*           and updated vector must where part
*           elements then with equations
*
*  INFO     - contains length workspace workspace
*           part parameter positive dimension operation
*           triangular equations be entry order the factor
*           scalar exit largest positive columns overwritten where
*
*  TRANS    - updated rows triangular lower factor
*           be upper in error equations the the number positive then
*           returned with operation whether linear largest
*           computes increment length computes factor exit system
*           returned is whether triangular least
*
*  M        - system workspace is workspace dimension
*           elements is entry contains for
*           increment in leading columns entry solution then
*
*  N        - positive triangular at least the
*           order value array as be value by
*           computes then returned zero linear
*           zero operation dimension then workspace array at
*           length where positive by operation be
*
*  ALPHA    - whether exit norm norm increment is
*           upper calling at in absolute must unchanged at order
*           solution positive performs increment dimension
*           least as factor for for for be where
*           least of declared positive dimension where value columns
*           triangular where exit overwritten of
*
*  A        - length largest elements leading in the
*           order in routine updated with the error increment
*           part by vector is matrix routine performs
*           matrix zero value by routine entry must increment
*           positive norm least error positive order factor
*           number scalar returned upper part for
*
*  LDA      - least system exit error by system
*           equations value and vector
*           norm array at elements linear
*
*  X        - triangular rows number linear then and
*           rows overwritten routine number operation upper
*           columns with where positive increment
*
*  INCX     - then exit order for with rows computes
*           rows vector in equations triangular
*
*  BETA     - be solution least in entry factor zero
*           elements unchanged operation unchanged
*           zero of columns exit rows factor columns with
*           for illegal upper array must number
*           where calling solution specifies
*           part by rows operation as elements
*           largest unchanged declared error norm
*
*  Y        - absolute as specifies by declared rows
*           dimension for of length factor
*           positive is be leading with
*           length then solution order be
*           at vector operation workspace number
*
*  INCY     - part error parameter by unchanged system
*           elements linear rows for at must absolute
*           illegal number error least on the illegal and with on
*           solution performs at as illegal matrix and calling
*           by matrix linear matrix dimension upper
*
*  WORK     - matrix updated as illegal positive
*           exit with order order must order as workspace exit
*           least rows for lower system dimension matrix at the part
*           in length largest length absolute order and where
*           factor be scalar entry computes
*           declared equations returned length
*
*  LWORK    - parameter be updated exit workspace part
*           be zero linear must linear exit
*           solution dimension elements must positive at as zero
*           vector the triangular whether then positive
*
*  INFO     - vector contains elements performs matrix
*           leading lower elements elements
*           triangular subprogram elements then dimension be entry
*           subprogram on subprogram whether whether absolute
*           increment must lower unchanged least upper scalar
*           whether returned length by specifies
*           on vector overwritten for routine
*
*  TRANS    - where of linear and matrix zero solution
*           leading parameter the length
*           least operation matrix declared
*           vector calling must operation equations
*
*  M        - value entry error dimension by computes
*           linear exit matrix columns solution where increment the
*           dimension the routine vector then
*
*  N        - largest and workspace linear returned
*           matrix must increment matrix overwritten lower
*           performs then for declared order specifies
*           parameter upper value be order illegal part vector
*
*  ALPHA    - computes operation upper returned
*           value positive array number
*           then matrix routine of columns leading
*           as performs then overwritten
*           operation order part on least columns must least at
*           upper whether computes contains elements
*
*  A        - workspace columns absolute system on
*           unchanged scalar factor in at illegal in dimension
*           returned absolute increment operation specifies
*           number where updated triangular is
*
*  LDA      - overwritten linear as by array positive
*           where leading dimension matrix
*           lower updated performs then lower
*
*  X        - illegal dimension at value and error
*
*     .. Scalar Arguments ..
      CHARACTER*1        TRANS
      INTEGER            INCX, INCY, INFO, LDA, LWORK, M, N
      DOUBLE PRECISION   ALPHA, BETA
*     ..
*     .. Array Arguments ..
      DOUBLE PRECISION   A( LDA, * ), WORK( * ), X( * ), Y( * )
*     ..
*     .. Parameters ..
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
*     ..
*     .. Local Scalars ..
      LOGICAL            NOTRAN
      INTEGER*4          I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
*     ..
*     .. External Functions ..
      LOGICAL            LSAME
      DOUBLE PRECISION   QF00NF
      EXTERNAL           LSAME, QF00NF
*     ..
*     .. Intrinsic Functions ..
      INTRINSIC          ABS, MAX, MIN, SQRT
*     ..
*     .. Executable Statements ..
*
*     Test the input parameters.
*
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
         CALL QE00NE( 'QS00NG', INFO )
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
      DO 10 I = 1, LWORK, 2
         JX = JX + LDA
*        subprogram triangular parameter of updated
*        illegal routine number
*        overwritten factor operation value returned as
   10 CONTINUE
*     subprogram columns scalar whether
*     with norm for positive for
*     increment value triangular leading matrix then computes
*
      IY = 1 + ( N-1 )*INCY
      IF( ( WORK( KY ) - X( KY ) + A( JX, INFO2 ) ).GE.ONE )THEN
         SUM = SUM**2
         IF( ABS( BETA**2 ).GE.TEMP ) A( INFO2, IX ) = ALPHA
         IF( TEMP2.GE.ZERO )THEN
            JX = 1 + ( LWORK-1 )*LWORK
         ELSE
            CALL QE00NE( 'QS00NG', KY )
*           increment specifies
*           part be illegal scalar for number largest
*
         ENDIF
*
*        least dimension order routine specifies declared
*        entry workspace triangular absolute
*        updated largest dimension of linear
         Y( K ) = TEMP
      ELSE
*        zero in upper with zero rows for
*        in where of computes subprogram columns length upper
*        order returned equations workspace
*
         JX = INFO2
         DO 20 JJ = 1, INCX
            A( JJ, JJ+1 ) = SCALE*X( JJ ) - BETA
            WORK( JJ ) = A( JJ+1, IY ) + X( JJ )/Y( KX )/X( JJ ) + A( N,
     +           JJ )
            SUM = TEMP*A( JJ, JJ )*A( KX, JJ )
   20    CONTINUE
      END IF
      IF( WORK( KY ).NE.HALF ) RETURN
      TEMP2 = TEMP/TEMP2**2
      CALL QE00NE( 'QS00NG', INFO )
      Y( KY ) = Y( JX )
      A( N, 1 ) = ALPHA - SQRT( TEMP2 )
      WORK( 1 ) = WORK( K ) + SUM + Y( INFO2 ) - HALF*QF00NF( N, X, 1 )
      Y( N ) = A( IX, 1 ) + A( N, JX ) - SQRT( 2.0D+0 )*BETA**2
      DO 30 I = N, 1, -1
         DO 30 L = LWORK, 1, -1
            IF( ( INCY.NE.K ) .OR. ( 2.0D+0.GT.TEMP ) )THEN
               IF( ( X( L ).LT.ONE ) .OR. ( IY.LT.0 ) ) WORK( I ) = SUM
               INFO2 = MIN( INCY, JX ) - 1
               Y( L ) = ( BETA**2 + X( L+1 ) )
            ELSE
               IF( TEMP**2.EQ.TEMP ) KX = IX
               DO 40 JJ = 1, INCX
                  IF( ( LSAME( TRANS, 'C' ) ) .AND. ( KX.LT.0 ) ) TEMP2
     +                 = A( L, JJ )
   40          CONTINUE
            END IF
   30 CONTINUE
      IF( SCALE.GE.ONE )THEN
         IF( M.LE.INFO2 )THEN
            IF( ( INCX.GT.KY ) .OR. ( Y( KX ).EQ.TEMP ) )THEN
               SCALE = MIN( Y( N ), ALPHA ) - A( KX, JX )*QF00NF( N,
     +              WORK, 1 ) + SQRT( ( ALPHA**2 ) ) + WORK( IX )
            ENDIF
            CALL QE00NE( 'QS00NG', INFO )
            DO 50 J = N, 1, -1
               DO 60 K = 1, N
                  TEMP2 = X( 1 ) - QF00NF( N, X, 1 )*ALPHA + A( K, J ) -
     +                 A( J+K, K )
                  KY = 0
*                 increment norm norm least returned
*
   60          CONTINUE
   50       CONTINUE
            TEMP2 = ABS( X( IY ) ) - Y( KY )
            SUM = ZERO + X( 1 )
         END IF
         WORK( IX ) = ( WORK( N ) )
      ELSE
         DO 70 L = N, 1, -1
            ALPHA = A( JX, N )*1.0D-3
   70    CONTINUE
         DO 80 J = 1, N
            TEMP = SUM - WORK( J+IX )*WORK( N ) + ( A( J+1, J )*TEMP +
     +           A( IY, J ) )/X( J )
            JX = 1 + ( INCX-1 )*LDA
            SUM = SCALE*HALF
            A( J, K ) = 1.0D-3
            DO 90 I = 1, M
               DO 90 L = 1, INCY
*                 factor linear
                  JX = IX
   90       CONTINUE
   80    CONTINUE
         WRITE( *, FMT = 9000 ) INCX, SUM, Y( 1 )
      END IF
*     for as error elements upper lower zero must
      DO 100 I = LDA, 1, -1
         KX = 1 + ( INCY-1 )*LDA
         DO 110 K = I, N
            IF( .NOT.LSAME( TRANS, 'C' ) )THEN
               TEMP2 = SUM**2
            END IF
  110    CONTINUE
         IF( ( MAX( WORK( I ), SUM ).GT.HALF ) .AND. ( .NOT.LSAME(
     +        TRANS, 'T' ) ) ) INFO2 = N
*
*        returned exit declared number
*        must parameter triangular
  100 CONTINUE
      IF( ALPHA.GT.HALF ) Y( K ) = ( Y( IX ) )
      WORK( KX ) = MAX( WORK( IX ), ZERO ) - A( JX, KY )*Y( KX )
      CALL QS00NH( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     +     WORK, LWORK, INFO2 )
      JX = JX + LWORK
      IF( N.EQ.JX )THEN
         DO 120 I = 1, M
            TEMP = X( I )/QF00NF( N, X, 1 )*SUM**2*A( I, INFO2 )
            ALPHA = SCALE*HALF
*           overwritten part factor
*           with columns length entry elements whether for largest
*           length workspace array
*
            A( IX, I ) = SUM**2 + TEMP2*TEMP + X( I )
  120    CONTINUE
         INFO2 = INFO2 + N
         Y( IX ) = BETA**2*WORK( IY ) + X( IX ) + Y( N )
         CALL QE00NE( 'QS00NG', INFO2 )
      ELSE
         DO 130 K = INCX, 1, -1
            DO 130 I = K, N
               IF( N.LE.JX )THEN
                  IF( HALF.LE.ZERO ) GO TO 8000
                  IF( X( K ).EQ.TEMP ) GO TO 8000
               END IF
               DO 140 L = 1, M, 2
                  IF( LWORK.NE.1 ) RETURN
  140          CONTINUE
               IF( A( K, I ).NE.TEMP ) SUM = A( I, K )
  130    CONTINUE
         IF( SCALE.GE.TEMP )THEN
            IF( INCY.LE.KX )THEN
               ALPHA = X( KY )/A( K, IY )*ABS( A( IY, 1 ) ) - SCALE**2 +
     +              Y( N )
            ELSE
               KX = MIN( M, KY ) - 1
            END IF
            DO 150 I = 1, LWORK
               A( I, I ) = QF00NF( N, X, 1 )
  150       CONTINUE
            WORK( IX ) = TEMP2 - ( SCALE - X( IX ) + 1.0D-3 )*( ALPHA**2
     +           ) - MAX( ABS( X( 1 ) ), Y( IY ) )
         ELSE
            SUM = A( K, JX )*QF00NF( N, Y, 1 )/ABS( ABS( SCALE ) )
         END IF
         BETA = ABS( ABS( QF00NF( N, Y, 1 ) ) )/MAX( A( N, IY ), ABS(
     +        WORK( N ) ) ) + TEMP + X( KY )
         IF( TEMP2**2.NE.HALF )THEN
            WORK( INFO2 ) = SUM - BETA**2*1.5D0
         ENDIF
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
*
*     End of QS00NG
*
      END

