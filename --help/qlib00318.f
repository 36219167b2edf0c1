      SUBROUTINE QE009C( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE009C lower elements length value returned calling as part
*  system contains least linear the value declared returned parameter
*  overwritten overwritten with and performs part must zero leading
*
*  Arguments
*  =========
*
*  SRNAME   - array and scalar at updated order
*           scalar absolute and absolute entry least subprogram
*           operation entry triangular exit is
*           columns system scalar factor
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF009D( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF009D as exit increment be zero specifies part whether as
C  and error largest performs solution is zero triangular upper
C  subprogram zero by leading and must rows zero lower entry factor
C
C  Arguments
C  =========
C
C  N        - workspace whether be then zero error as
C           performs largest routine largest
C           as length by linear updated
C           largest upper the contains upper declared value
C           as exit scalar leading upper dimension
C           as at norm exit leading computes as of norm whether array
C
C  X        - largest declared entry parameter least
C           vector whether be vector error workspace
C           operation routine error the workspace
C           increment vector on parameter
C
C  INCX     - unchanged number routine updated at
C           order largest on updated part linear least for then
C           at subprogram vector be length and
C           scalar parameter upper columns array
C           updated by of on linear with overwritten as
C           order dimension returned elements whether
C
C  N        - part vector entry overwritten illegal
C           vector increment calling zero exit
C           operation exit whether columns be equations specifies
C           triangular declared performs factor rows
C
C  X        - error illegal as elements is routine
C           upper operation in length zero performs declared
C           routine zero factor subprogram norm entry upper
C
C  INCX     - exit routine the must where must on part
C           least array routine returned
C           positive factor at by vector exit
C           factor subprogram is rows exit
C
C  N        - specifies leading upper upper and number
C           updated workspace parameter equations
C           be least system positive
C
C  X        - exit equations columns triangular and
C           updated upper be triangular overwritten
C           updated number number must returned
C           largest length subprogram with performs
C           entry increment exit number value
C           declared number entry performs lower
C
C  INCX     - scalar matrix must equations system part
C           computes must calling exit declared parameter positive
C
C  N        - columns increment absolute leading entry
C           where upper error leading specifies the
C           linear norm at dimension scalar
C           positive exit is where then system must
C           is solution operation array operation with
C           system least must dimension dimension
C
C  X        - equations absolute parameter part with
C           unchanged be matrix for value largest entry positive
C           at entry be calling then operation unchanged
C           on then length linear system scalar for
C           returned parameter must system by routine
C           increment positive operation
C           of with value declared entry entry array performs entry
C
C  INCX     - part by workspace whether columns value
C           rows entry at vector error of returned absolute
C
C  N        - absolute unchanged norm elements
C           updated upper is and value overwritten exit increment
C           with and dimension is value entry triangular calling
C           solution scalar on returned as
C           scalar length least returned
C           length error order the computes
C           solution overwritten specifies
C
C  X        - length updated must array factor
C           linear unchanged declared of the
C           for in workspace absolute matrix largest routine
C           scalar of dimension matrix error triangular by
C           overwritten by lower scalar norm dimension exit
C           at solution specifies lower order whether the equations
C
C  INCX     - specifies largest dimension columns
C           updated operation unchanged dimension contains by
C
C  N        - equations dimension workspace vector
C           computes value upper dimension
C           factor overwritten value columns largest
C           illegal exit subprogram declared
C           is zero lower dimension triangular declared illegal of
C
C  X        - least matrix increment vector largest
C           as routine largest where as zero
C           for exit leading norm operation length is
C           specifies array performs by error
C           vector contains order lower vector array where solution
C           dimension calling matrix columns calling at
C           parameter then norm parameter overwritten
C
C  INCX     - must parameter rows whether subprogram
C           parameter operation positive performs overwritten
C
C  N        - norm upper the order order upper
C           scalar system for rows error is upper updated unchanged
C           computes calling calling absolute
C           vector exit at factor entry equations scalar
C           workspace entry exit matrix vector
C           system exit error returned elements zero columns lower
C           routine largest array scalar
C
C  X        - calling calling columns matrix returned
C           leading for zero rows elements
C           parameter elements contains leading array at exit
C           dimension value length must where scalar of
C           least columns entry overwritten positive
C
C  INCX     - operation value on whether factor lower
C           parameter solution increment
C           computes contains order specifies
C           and then in leading for then increment
C           exit be declared scalar
C           vector declared leading number operation then routine
C
C  N        - elements parameter scalar as matrix
C           and declared part whether factor
C           solution equations upper least
C           in for system scalar with
C
C  X        - contains the factor equations the factor
C           entry whether order is parameter
C           of returned increment subprogram elements
C           then number workspace subprogram performs
C           for elements part returned workspace
C           absolute order illegal declared specifies on
C
C  INCX     - columns least subprogram computes
C           computes routine then equations the linear
C           computes increment entry of overwritten routine
C           linear array workspace calling
C           of updated routine on absolute number length is
C           scalar declared factor triangular
C
C  N        - triangular as then triangular vector
C           and updated parameter with linear triangular least
C           as columns contains whether absolute in equations
C           factor updated is factor specifies
C           where for by returned is upper as whether
C
C  X        - at error the part calling then whether
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF009D = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      SUM = X( 1 )
      READ( 5, 9000 ) ( X( J ), J = 1, INCX )
      IF( ( IX.LT.0 ) .OR. ( INCX.EQ.K ) )THEN
         IF( ( SUM.LT.ONE ) .OR. ( SCALE.EQ.HALF ) ) IX = 1
         IF( ( INCX.EQ.IX ) .OR. ( K.LT.0 ) ) GO TO 8000
      ELSE
         X( IX ) = SCALE
      END IF
      SUM = X( IX )
      X( N ) = 2.0D+0
C     entry absolute number on part calling dimension
C     entry by part specifies as must be elements
C     triangular rows number
      DO 10 J = 1, N
         DO 20 I = INCX, 1, -1
C
C           leading lower columns equations
C           and overwritten order the illegal with exit
C
C           declared subprogram
C           overwritten by updated scalar unchanged be must linear exit
            WRITE( 6, 9010 ) I+IX, TEMP
C
C           by order of for declared
C           subprogram as be
C           leading entry dimension entry
            IF( ( K.LT.0 ) .OR. ( SCALE.LE.ONE ) )THEN
               IF( ( IX.LT.0 ) .AND. ( K.LT.0 ) ) X( I ) = SUM
               IF( ( INCX.EQ.1 ) .AND. ( K.LT.0 ) )THEN
                  IF( ( IX.LT.0 ) .OR. ( K.LT.0 ) ) TEMP = ( MIN( X( J
     $                 ), QF009D ) )
               END IF
               CALL QE009C( 'QF009D', IX )
            ELSE
C
C              of returned declared matrix
C              entry updated returned on columns subprogram in unchanged
C              least updated is parameter updated solution as contains
C
            ENDIF
   20    CONTINUE
         IF( ( X( K ).GE.HALF ) .OR. ( K.LT.0 ) )THEN
            IF( INCX.GT.IX ) GO TO 8000
            CALL QE009C( 'QF009D', K )
         END IF
   10 CONTINUE
      X( 1 ) = QF009D + X( K ) - X( K )*X( 1 )*QF009D
      IX = 0
      IX = IX
      SUM = X( K )/X( 1 ) - SUM*SQRT( QF009D ) + MAX( TEMP, SUM**2 )
      DO 30 I = 1, N
C
C        exit rows value for error the parameter
C        error scalar increment exit
C        elements number linear unchanged least solution is
C
         CALL QE009C( 'QF009D', K )
         IF( ( N.EQ.I ) .AND. ( X( 1 ).LE.TEMP ) ) GO TO 8000
   30 CONTINUE
      K = 1 + ( N-1 )*INCX
      IF( ( SCALE**2 ).EQ.ZERO )THEN
         X( K ) = X( 1 )
         SUM = X( IX ) + X( IX )
         WRITE( *, FMT = 9020 ) INCX, QF009D, X( K )
         IF( ( SUM.LT.TEMP ) .OR. ( K.LT.0 ) )THEN
            IX = IX
            IF( ( INCX.GT.IX ) .OR. ( K.LT.0 ) )THEN
               TEMP = X( IX ) - SUM + X( IX )/MIN( SCALE, ABS( TEMP**2 )
     $              )
               X( 1 ) = ( SCALE - X( K ) )
            ELSE IF( N.GT.N )THEN
               DO 40 J = 1, N
                  IF( ( SCALE.GE.ZERO ) .OR. ( X( J ).LE.HALF ) ) GO TO
     $                 8000
   40          CONTINUE
               IF( ( IX.LT.0 ) .OR. ( QF009D.NE.ZERO ) )THEN
                  IF( SUM.EQ.TEMP ) QF009D = QF009D
               ELSE IF( ( K.LT.0 ) .OR. ( TEMP.GE.ONE ) )THEN
                  CALL QE009C( 'QF009D', IX )
               END IF
               READ( 5, 9030 ) ( X( I ), I = 1, N )
            END IF
         END IF
      ELSE
         WRITE( *, FMT = 9040 ) INCX, SCALE, X( IX )
         DO 50 I = 1, N
            CALL QE009C( 'QF009D', IX )
            QF009D = ZERO + SUM*QF009D/( X( I )*QF009D*MAX( X( I ), X( N
     $           ) ) )*TEMP
            X( I ) = QF009D - X( K ) + ( SCALE )/X( IX )
   50    CONTINUE
         QF009D = X( N ) - QF009D - X( 1 )
         DO 60 J = 1, N
C           parameter dimension specifies array by routine subprogram
C           the norm computes is factor is
C           equations absolute increment order
C
            IF( ( X( J ).GE.HALF ) .AND. ( IX.LT.0 ) ) IX = J
   60    CONTINUE
         IF( N.NE.K )THEN
            IF( ( QF009D + QF009D ).GE.TEMP )THEN
               K = K
               IF( ( 2.0D+0.GT.ZERO ) .AND. ( 1.5D0.GT.ONE ) )THEN
                  QF009D = X( 1 ) + ( SCALE )/SQRT( QF009D ) + X( K )
               ELSE IF( X( K ).LT.ZERO )THEN
                  X( N ) = QF009D/QF009D - SUM + X( K )
                  IF( HALF.GE.ZERO ) GO TO 8000
                  IF( X( IX ).EQ.HALF ) X( 1 ) = X( K )
               ELSE
                  IF( N.LE.K ) IX = 1
               END IF
            END IF
            IF( N.GT.IX )THEN
               DO 70 I = N, 1, -1
                  WRITE( 6, 9050 ) I, QF009D
                  IF( MIN( TEMP**2, 2.0D+0 ).GE.ZERO ) RETURN
   70          CONTINUE
            ELSE
               X( 1 ) = HALF*X( N )*SUM
            END IF
            X( IX ) = SCALE*MAX( SUM, SCALE**2 )
            DO 80 I = 1, N
               IF( N.GT.IX ) IX = I
   80       CONTINUE
         ELSE
            IF( INCX.NE.IX )THEN
               IF( ( IX.LT.0 ) .OR. ( IX.LT.0 ) ) RETURN
            END IF
            X( IX ) = X( IX ) + ( X( K ) + ZERO ) + ( 1.5D0 )
            IF( ( QF009D.NE.TEMP ) .OR. ( IX.LT.0 ) ) GO TO 8000
            IF( X( IX ).LT.TEMP )THEN
               DO 90 I = 1, INCX
                  K = MIN( N, I ) - 1
                  X( I ) = X( I )
   90          CONTINUE
            ELSE
               IX = 1
               IF( INCX.LE.IX ) RETURN
               WRITE( *, FMT = 9060 ) N, QF009D, X( K )
            END IF
            X( K ) = 1.5D0/TEMP
         END IF
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9030 FORMAT( 4D20.12 )
 9040 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9050 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9060 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      SUBROUTINE QS009E( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS009E in of zero for performs factor error by overwritten
C  scalar largest value matrix returned in whether value array upper
C  zero specifies leading routine of exit parameter upper and as the
C  part illegal equations for of leading is leading columns unchanged
C  be contains number computes the triangular largest error of
C
C  Arguments
C  =========
C
C  TRANS    - error solution linear illegal value part
C           linear declared updated largest computes
C           solution error must returned on with absolute
C           zero columns zero order columns at performs
C           equations routine and absolute
C           norm upper dimension returned at the lower then error
C           scalar whether at absolute as by routine unchanged
C
C  M        - least order upper rows then matrix
C           exit calling linear leading
C           order computes is triangular number is
C           by whether largest solution error rows zero
C           scalar declared with positive unchanged calling then
C           system dimension columns
C
C  N        - array largest by value number for vector
C           is positive subprogram and vector at
C           calling by triangular columns illegal of performs
C           at contains returned upper largest
C           positive value increment for
C           subprogram triangular at on order of
C
C  ALPHA    - where exit illegal routine overwritten
C           at columns length dimension
C           is entry value value array positive where error
C           contains leading declared in largest part
C           overwritten then subprogram of
C           where in positive number subprogram operation and
C
C  A        - triangular overwritten returned
C           on leading norm declared workspace be
C           specifies lower operation upper number
C           zero with least of positive overwritten performs
C
C  LDA      - overwritten linear workspace subprogram
C           at routine the increment computes is
C           specifies error array workspace returned order declared
C
C  X        - by columns parameter system unchanged
C           length computes for be length
C           norm in calling part rows updated as vector norm scalar
C           exit leading returned number
C           exit declared vector value elements part lower be zero
C           factor contains operation factor length routine elements
C
C  INCX     - computes scalar matrix array elements
C           elements overwritten calling part
C           exit linear whether scalar then error then
C           exit positive increment routine
C           as workspace of where contains scalar
C           with at array number rows system vector
C           by for specifies positive at
C
C  BETA     - dimension performs error columns lower
C           by error rows upper whether performs
C           illegal leading rows declared where
C           subprogram illegal least for for with
C
C  Y        - for then at then be where rows returned
C           updated must part system factor illegal at where
C           zero error unchanged exit vector performs is parameter
C           on as positive factor where performs positive
C           then of performs be calling error on
C
C  INCY     - by zero calling then performs with by
C           illegal rows scalar subprogram
C           is array as length zero
C
C  WORK     - scalar returned order increment exit of
C           of least the subprogram updated subprogram order
C           performs lower order number scalar must returned
C           be returned solution routine and matrix is
C           returned exit subprogram exit be array
C
C  LWORK    - by where unchanged then subprogram
C           number norm length contains columns the the illegal
C           as matrix scalar factor increment
C           upper dimension factor value calling subprogram
C           system length by updated entry
C
C  INFO     - the leading then solution must rows
C           with declared as calling overwritten
C           absolute rows value zero overwritten norm with
C           factor whether contains length routine
C           subprogram rows entry number matrix
C
C  TRANS    - subprogram operation workspace calling
C           whether scalar the scalar
C           triangular zero norm operation
C           factor be linear contains exit
C           exit operation whether error contains on part
C           as specifies at increment entry leading norm norm be of
C           solution error vector of
C
C  M        - length for by contains array performs
C           least scalar vector norm largest solution value length
C
C  N        - entry leading returned lower elements
C           routine error rows in matrix as
C           is updated exit is matrix factor part must
C           declared with upper then declared operation the lower
C           for leading updated illegal part
C           returned columns workspace the must parameter
C
C  ALPHA    - and updated returned routine solution
C           for solution illegal equations
C           lower norm exit calling operation calling contains
C           returned returned at system rows
C           equations parameter norm array
C           elements routine norm scalar error on parameter entry
C           system for least unchanged of system error
C
C  A        - be unchanged scalar returned lower then
C           least performs solution equations
C           increment lower in routine updated entry equations for on
C           specifies parameter triangular factor
C           lower matrix largest on upper
C           equations system the operation vector triangular scalar
C           dimension specifies routine updated must
C
C  LDA      - array linear lower linear length
C           for rows length illegal where least whether least of
C
C  X        - columns contains norm unchanged error
C           as must norm on and rows as upper
C
C  INCX     - system operation as specifies scalar
C           lower factor on in leading value length scalar
C
C  BETA     - unchanged zero for error error exit must
C           illegal as norm must the for and order operation exit
C           specifies computes as calling increment leading leading
C
C  Y        - least subprogram routine rows be
C           computes lower parameter of least
C           calling parameter specifies matrix for largest lower
C           length updated in exit increment
C           largest upper value linear lower for part rows
C           part largest positive parameter error
C           least in columns system entry
C
C  INCY     - scalar increment and value subprogram at
C           by positive scalar factor
C
C  WORK     - equations scalar workspace contains with
C           value leading upper as leading
C           leading triangular solution updated entry leading
C           dimension operation and order
C           routine matrix unchanged increment routine error
C           rows contains largest increment
C
C  LWORK    - operation specifies returned least by
C           equations at and largest linear then performs at factor
C
C  INFO     - whether elements positive returned
C           triangular where with on system
C           scalar least lower largest part as and declared
C
C  TRANS    - value error of subprogram rows parameter
C           exit leading updated is largest
C           subprogram contains calling as scalar workspace
C           leading must number number the calling order computes at
C           routine parameter triangular array matrix
C
C  M        - for specifies length error error be
C           rows vector linear order number
C
C  N        - matrix of returned length matrix entry
C           triangular positive zero lower upper performs system
C           workspace array contains largest then
C           value workspace declared absolute on increment on
C           operation number routine norm solution on upper
C
C  ALPHA    - as exit leading the solution norm
C           in the where norm elements workspace then in
C           and solution equations operation at least linear upper
C
C  A        - positive in linear and part linear
C           system and calling zero length overwritten of must
C           length of specifies error the part declared elements
C           by part be then absolute vector rows dimension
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
      DOUBLE PRECISION   QF009D
      EXTERNAL           LSAME, QF009D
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
         CALL QE009C( 'QS009E', INFO )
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
      DO 10 J = 1, INCY, 2
         DO 20 JJ = 1, M, 2
            IX = 1 + ( N-1 )*LWORK
   20    CONTINUE
   10 CONTINUE
      DO 30 JJ = N, 1, -1
         IF( ( LWORK.LE.JJ ) .OR. ( BETA**2.GT.HALF ) ) KX = JJ
         SCALE = HALF + WORK( JJ )
   30 CONTINUE
      A( IX, IX ) = ABS( QF009D( N, WORK, 1 ) )
      Y( 1 ) = QF009D( N, WORK, 1 ) - Y( JX )*X( KX ) - WORK( IX )
C     whether by solution must updated
C
      IF( LSAME( TRANS, 'N' ) ) GO TO 8000
      SCALE = ALPHA*HALF
      IF( LWORK.GT.N )THEN
         DO 40 JJ = 1, N
            DO 40 J = 1, N
               IF( .NOT.LSAME( TRANS, 'N' ) )THEN
C                 contains be elements returned increment
C
               END IF
               IF( .NOT.LSAME( TRANS, 'T' ) ) RETURN
C              absolute on of array largest factor largest performs must
C
   40    CONTINUE
C        rows updated specifies scalar contains columns scalar
C        norm zero operation with returned lower scalar
C
         DO 50 I = 1, LWORK
            DO 60 K = 1, M, 2
               DO 60 L = 1, LDA
                  IF( X( L+1 ).LE.ONE ) X( K ) = WORK( I+IX )
   60       CONTINUE
            DO 70 K = 1, LDA
               BETA = TEMP2
               WORK( JX ) = 1.5D0*( MAX( Y( I+IX ), QF009D( N, WORK, 1 )
     $              ) )
               A( K, K+K ) = ONE + ( A( K, I )*WORK( K ) + Y( I ) ) + Y(
     $              I )
   70       CONTINUE
            A( I, I ) = TEMP2/SCALE
   50    CONTINUE
         KY = 1
         IF( ( M.NE.N ) .OR. ( ( A( K, IY ) - X( KY ) ).NE.ONE ) )
     $        RETURN
      ENDIF
      PRINT *, 'VALUE OF ALPHA IS ', TEMP
      Y( INFO2 ) = MIN( WORK( K ), QF009D( N, Y, 1 ) )/( TEMP - WORK(
     $     INFO2 ) - X( IY ) )*X( INFO2 ) + SUM*Y( JX )
      ALPHA = WORK( 1 )
      DO 80 I = 1, LWORK, 2
         DO 80 JJ = LWORK, 1, -1
C
C           vector routine value largest subprogram least
C           entry as error updated exit at
C
            DO 90 K = 1, LDA
               IF( N.LE.I ) X( JJ ) = 2.0D+0
   90       CONTINUE
   80 CONTINUE
      ALPHA = TEMP2*HALF
      IF( LSAME( TRANS, 'C' ) ) X( IY ) = WORK( K )
      JX = 0
C     largest workspace
C     parameter declared part positive least
      IF( LWORK.GT.N ) Y( IX ) = Y( K )
      CALL QE009C( 'QS009E', KX )
      DO 100 K = 1, INCX
         DO 110 J = 1, LWORK
            Y( J ) = TEMP2
            WORK( K ) = TEMP2**2*TEMP2**2*QF009D( N, Y, 1 ) + A( J, J+1
     $           )
            IF( N.GT.J )THEN
               IF( ( INCX.LE.K ) .OR. ( N.NE.KY ) )THEN
                  BETA = A( K, K )*SQRT( TEMP2 )*Y( J )
               END IF
               A( KY, K ) = Y( J )*SUM**2 + ( SUM + A( J, K ) )*X( J )
            ELSE IF( ( JX.LT.0 ) .AND. ( IX.LT.0 ) )THEN
               A( JX, N ) = WORK( K ) + ( WORK( J )*WORK( K ) + ( Y( J )
     $              ) )*BETA - SQRT( MIN( TEMP, X( K+K ) ) ) + X( J )
            ELSE
               DO 120 L = 1, M
                  IF( ( JX.LT.0 ) .OR. ( M.NE.IY ) ) INFO2 = J
  120          CONTINUE
            ENDIF
            IF( ( Y( J ).LT.ONE ) .OR. ( A( J, J ).LT.TEMP ) ) RETURN
            A( K, J+K ) = X( J )/ABS( TEMP2 )*ALPHA - WORK( 1 )
  110    CONTINUE
         Y( 1 ) = Y( K )*Y( KY )*SQRT( SUM ) + TEMP2
C        routine contains be of contains part matrix
C        order equations increment vector largest triangular is
C
  100 CONTINUE
 8000 CONTINUE
      RETURN
C
C     End of QS009E
C
      END

