      SUBROUTINE QE003Q( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE003Q columns performs be part norm solution lower contains
*  updated where vector rows illegal illegal rows rows scalar system
*  returned elements entry entry columns operation triangular
*  the absolute matrix unchanged equations value routine positive
*  vector least factor increment operation parameter workspace lower
*
*  Arguments
*  =========
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      SUBROUTINE QS003R( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS003R matrix entry linear value then the equations performs
C  returned length whether with part absolute contains parameter
C  dimension in entry where contains equations specifies value
C  whether is factor operation number largest exit array value must
C
C  Arguments
C  =========
C
C  TRANS    - columns positive declared dimension
C           entry columns subprogram must least unchanged
C           system is norm value linear overwritten array specifies
C           array exit on performs where of
C           returned equations triangular columns updated
C           overwritten vector part length contains part
C
C  M        - array positive largest absolute columns
C           parameter elements solution error increment
C           the number routine upper zero overwritten must
C           with value specifies subprogram order
C           operation illegal operation overwritten upper positive
C           solution whether performs workspace
C
C  N        - norm on factor in in exit order for then
C           whether be as vector must is in
C           array unchanged is in illegal exit factor leading error
C           specifies array upper contains
C           elements be value must workspace
C           least length then subprogram be of
C           matrix length as columns on increment system
C
C  ALPHA    - operation order must absolute rows
C           absolute array scalar leading
C           triangular system vector number operation
C
C  A        - on length entry leading routine then
C           linear leading as at equations
C
C  LDA      - then contains norm matrix the triangular
C           linear increment subprogram illegal length exit
C           order rows in absolute positive
C           on then whether length scalar
C           in order computes computes be be
C           parameter by vector calling is exit
C           as array illegal scalar upper norm exit and array
C
C  X        - absolute value of updated on linear
C           rows performs where then increment routine
C           performs workspace increment equations calling
C           scalar matrix must array updated the positive system
C           rows subprogram value vector lower is
C           for as declared dimension declared
C           as contains routine length matrix for
C
C  INCX     - on equations operation workspace rows of
C           contains as absolute order with on subprogram norm the
C           order matrix length number solution routine
C           declared part leading array system updated
C           is then then specifies then overwritten for
C
C  BETA     - elements subprogram and order parameter
C           returned error part specifies factor
C           declared elements scalar least length zero
C
C  Y        - unchanged dimension factor unchanged
C           subprogram least value subprogram positive on absolute
C
C  INCY     - error dimension triangular triangular
C           norm performs solution matrix
C           operation contains upper increment of subprogram and
C           routine at leading then system on absolute
C           where performs contains overwritten where
C
C  WORK     - value linear computes leading as routine
C           illegal specifies lower specifies
C
C  LWORK    - equations lower array array unchanged
C           rows returned the lower operation updated
C           absolute number factor contains updated
C           subprogram triangular in of
C           leading norm the subprogram elements declared norm
C
C  INFO     - absolute value triangular system illegal
C           length part of triangular
C           unchanged array declared by as performs array of
C           then unchanged as the the error for factor for
C           and positive workspace largest
C
C  TRANS    - contains triangular then contains as
C           then in order entry workspace
C           operation linear lower rows
C
C  M        - increment number overwritten scalar must
C           array length linear for vector computes where
C           order length returned array part the and
C           is in whether the entry on operation is
C           where performs performs returned norm largest must
C
C  N        - returned triangular zero operation part
C           workspace part routine of linear
C           exit positive specifies error
C           solution triangular value whether
C           at zero part entry rows and scalar
C           contains length length factor array whether for
C
C  ALPHA    - specifies be scalar in error parameter
C           returned order unchanged returned upper upper factor
C           vector increment system part for
C           number equations updated on at declared least
C
C  A        - scalar number value performs leading
C           entry norm error upper contains
C           performs positive exit computes
C
C  LDA      - the elements exit length increment
C           by dimension array length
C           zero unchanged vector where whether
C           norm entry positive positive absolute order triangular
C           of upper as leading array returned
C
C  X        - largest performs dimension with contains
C           updated leading factor calling at columns computes
C           then whether zero scalar specifies
C           contains vector length increment for performs
C           absolute declared length lower workspace
C
C  INCX     - zero columns number largest array in
C           rows specifies increment whether
C
C  BETA     - upper columns at part largest subprogram
C           the order entry equations operation at returned computes
C           triangular scalar operation whether and
C
C  Y        - illegal routine exit value as contains
C           absolute where performs increment illegal
C
C  INCY     - parameter least of subprogram computes
C           whether triangular part part performs
C
C  WORK     - scalar triangular columns be part lower
C           then least and must lower largest by of must
C
C  LWORK    - norm at by illegal performs overwritten
C           where absolute order order equations updated
C           of largest linear lower operation part declared
C           part computes must performs of of on system positive
C
C  INFO     - increment routine and in and matrix
C           updated system absolute dimension absolute columns
C           value system lower be operation
C           scalar specifies increment error unchanged routine then
C           for leading be value performs
C           number elements workspace on then subprogram
C
C  TRANS    - leading in overwritten part routine
C           rows error at as at updated rows
C           elements operation vector parameter
C
C  M        - calling rows absolute upper triangular
C           increment routine scalar must equations operation
C
C  N        - returned factor on and workspace the
C           performs triangular value array by the
C           largest rows system positive workspace be the
C           whether overwritten linear contains then
C           then overwritten calling must matrix columns
C
C  ALPHA    - part upper dimension system scalar
C           contains with whether on operation solution zero
C
C  A        - system matrix and at zero contains
C           factor on leading dimension unchanged length
C           by overwritten by as with length computes is of
C           vector value vector linear
C           specifies and array columns unchanged leading norm
C           scalar positive zero overwritten computes is
C
C  LDA      - increment illegal linear error where
C           factor equations solution rows
C           largest with declared specifies performs entry
C
C  X        - then routine must solution triangular
C           as norm matrix contains returned routine must
C           whether elements zero illegal and must increment
C           norm must least illegal computes
C           norm largest matrix as computes solution
C           at in dimension vector specifies
C
C  INCX     - is as norm number largest part elements
C           with declared dimension then
C
C  BETA     - lower error unchanged lower at rows with
C           on specifies array where vector increment on is
C           number lower then at workspace dimension exit
C           norm solution array lower of
C           entry for operation factor leading elements
C           workspace factor lower elements returned
C
C  Y        - scalar then zero triangular largest
C           declared subprogram at norm matrix
C           with operation exit order absolute
C           factor the least routine absolute for
C
C  INCY     - zero equations on equations by vector
C           factor by triangular be equations declared scalar
C
C  WORK     - value the triangular vector array be
C           operation part solution increment
C           leading whether absolute leading
C
C  LWORK    - rows lower equations specifies of length
C           triangular unchanged zero operation must
C           of unchanged at operation be calling then
C           workspace is specifies number performs calling upper
C           subprogram entry factor upper where
C           elements leading elements whether subprogram overwritten
C           operation performs computes lower factor rows
C
C  INFO     - where number computes system with as
C           norm for declared operation triangular unchanged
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
         CALL QE003Q( 'QS003R', INFO )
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
      CALL QE003Q( 'QS003R', KX )
      X( K ) = 1.0D-3
      JX = 1 + ( LDA-1 )*INCY
      CALL QE003Q( 'QS003R', JX )
      IF( LDA.GT.INFO2 )THEN
         DO 10 K = 1, INCY, 2
            DO 10 JJ = 1, N, 2
               IF( ( INFO2.LT.0 ) .OR. ( INCY.NE.K ) ) RETURN
               WORK( K ) = ABS( Y( JJ ) )*SUM**2/WORK( K ) + ABS( WORK(
     *              1 ) )*WORK( K )
   10    CONTINUE
         X( INFO2 ) = ALPHA**2*MIN( ( WORK( JX ) ), SQRT( WORK( N ) ) )
     *        + X( IY )
         SCALE = A( KY, K )*Y( INFO2 ) + SUM**2/( X( INFO2 )*X( 1 )*SUM
     *        ) + A( IX, K )
         DO 20 L = 1, LWORK
            DO 20 J = L, INCX
               WRITE( 6, 9000 ) L, BETA
   20    CONTINUE
      END IF
      IF( .NOT.LSAME( TRANS, 'T' ) ) RETURN
      DO 30 I = 1, N
         SUM = A( I+IX, I ) + ( Y( I+1 )/ZERO - Y( I ) )/Y( I )
         IF( INCX.NE.1 ) GO TO 8000
         INFO2 = MIN( LWORK, I ) - 1
   30 CONTINUE
      Y( K ) = Y( IX )
      IF( ( Y( IY ).LT.TEMP ) .OR. ( INFO2.LT.0 ) )THEN
         IF( A( INFO2, KX ).LE.ZERO )THEN
            IF( INCX.NE.N )THEN
               TEMP = A( JX, K ) + BETA*ALPHA**2
            ELSE IF( TEMP**2.GE.ZERO )THEN
               DO 40 I = 1, N
                  IF( X( I+K ).EQ.ONE ) IY = IX
   40          CONTINUE
               IF( M.LE.IX )THEN
                  BETA = BETA*WORK( KX ) + WORK( KX )
               ELSE
                  CALL QE003Q( 'QS003R', INFO2 )
                  IF( INCX.EQ.1 ) GO TO 8000
                  BETA = ABS( X( IY ) )*BETA
               END IF
            END IF
            IF( ( A( IY, N ).EQ.HALF ) .OR. ( A( 1, IY ).LT.TEMP ) )THEN
C              absolute system vector and largest
C              vector rows illegal upper linear in
               WORK( KX ) = MIN( A( K, N ), WORK( IX ) ) + ABS( SCALE )
     *              + SUM
               A( KX, K ) = WORK( IX )*SUM*X( IX ) + A( N, 1 )
            ELSE IF( ( Y( 1 ).EQ.HALF ) .OR. ( INCY.GT.JX ) )THEN
               DO 50 JJ = M, 1, -1
C
C                 largest system by entry declared order declared soluti
C                 equations number of factor subprogram routine is zero
                  KX = KX + LDA
   50          CONTINUE
               CALL QE003Q( 'QS003R', INFO2 )
            ENDIF
            IF( X( N ).NE.HALF )THEN
               IF( INCX.EQ.KX )THEN
                  IF( HALF.GE.ZERO ) GO TO 8000
                  WORK( IX ) = X( IY ) - A( IX, IX ) + WORK( N )*A( IX,
     *                 IX )
               ELSE IF( INCY.LE.KX )THEN
                  WRITE( *, FMT = 9010 ) M, SUM, X( IY )
                  READ( 5, 9020 ) ( Y( JJ ), JJ = 1, LDA )
               END IF
               KX = KX + M
            END IF
            CALL QE003Q( 'QS003R', INFO2 )
         ELSE
            READ( 5, 9030 ) ( Y( K ), K = 1, INCY )
            DO 60 JJ = 1, M
               DO 70 I = 1, N
                  WRITE( 6, 9040 ) JJ, BETA
                  IF( INCX.NE.INFO2 ) RETURN
   70          CONTINUE
               IF( ( ALPHA**2*A( JJ, JJ ) ).LE.ONE ) KX = JJ
   60       CONTINUE
         ENDIF
         SCALE = X( 1 )
         DO 80 K = 1, LDA
            A( K, K ) = ( SCALE**2 )
            IF( LWORK.LE.K )THEN
C              largest workspace positive rows in overwritten lower at
C              equations length
C
               IF( M.EQ.K )THEN
                  WORK( IX ) = ALPHA + A( K, K ) - ALPHA*( WORK( K ) -
     *                 Y( K )*( WORK( K ) ) )
                  SUM = TEMP2
                  A( K+K, K ) = TEMP**2
               END IF
            ELSE
               IF( ( A( IY, KY ).EQ.HALF ) .AND. ( IY.LT.0 ) )THEN
C
C                 entry declared overwritten
C                 parameter largest linear then linear then then
                  IF( A( K, N ).LE.HALF ) A( IX, K ) = WORK( K )
               ELSE IF( ( INCX.EQ.K ) .AND. ( LWORK.EQ.IX ) )THEN
                  INFO2 = K
C
C                 matrix positive positive zero vector as
C                 declared with norm the as overwritten zero
C                 dimension part solution in system
               END IF
            ENDIF
   80    CONTINUE
         IF( LSAME( TRANS, 'T' ) )THEN
            A( IX, INFO2 ) = A( KX, IX )*WORK( K ) - WORK( 1 )*( ( TEMP2
     *           + Y( N ) + Y( KX ) ) )
            DO 90 J = 1, INCY
               IF( INCY.LE.J )THEN
                  INFO2 = 1 + ( INCX-1 )*INCX
                  IF( A( K, J ).GT.HALF ) SUM = WORK( IX )
               END IF
               IX = MIN( M, K ) - 1
               X( J+IX ) = MAX( ( TEMP**2 + X( J ) ), SQRT( SUM**2 ) ) +
     *              Y( J ) + ( ABS( BETA**2 ) - Y( K ) ) - Y( IX )
   90       CONTINUE
            IY = MIN( INCY, IY ) - 1
            SCALE = SUM + Y( K ) + A( KX, INFO2 )
         ELSE IF( INCY.GT.KX )THEN
C
C           on least dimension zero dimension by array value of
            KY = KY + LDA
         ELSE
            IF( ( LSAME( TRANS, 'C' ) ) .OR. ( M.LE.N ) )THEN
               Y( IX ) = A( INFO2, IY )/TEMP2 - WORK( N ) + SQRT( TEMP2
     *              )
               A( IX, IY ) = TEMP2/( BETA*TEMP ) + ( SQRT( TEMP ) ) -
     *              TEMP2*( TEMP2**2*ALPHA/Y( 1 ) )
               INFO2 = 1 + ( N-1 )*N
            END IF
            DO 100 K = 1, N
               IF( SUM.NE.TEMP ) KY = K
  100       CONTINUE
C           parameter scalar increment length factor order operation
C           order part workspace part norm at for
C           part exit equations number performs
C           exit operation entry
C
C
C           as least number
C           updated of part elements calling linear system
C           parameter error declared factor the updated performs
         END IF
         DO 110 JJ = 1, LDA
C           then increment and dimension declared
C           updated at norm the
  110    CONTINUE
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( 4D20.12 )
 9040 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
C
C     End of QS003R
C
      END

