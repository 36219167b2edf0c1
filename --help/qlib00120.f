      SUBROUTINE QE009K( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE009K exit overwritten upper contains of at vector for
*  is subprogram whether columns as in declared equations unchanged
*  order by updated unchanged positive must matrix must system
*
*  Arguments
*  =========
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS009L( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS009L with least solution increment rows and order elements
C  returned value routine leading for computes array dimension error
C
C  Arguments
C  =========
C
C  TRANS    - zero order order computes system
C           leading elements least subprogram order on be positive
C           routine then for as of performs routine
C           lower on upper subprogram
C           columns value vector workspace where unchanged leading
C           matrix least must part norm must of array
C
C  M        - columns largest declared length entry
C           routine the for by array of least
C           number entry with in order by returned leading matrix
C
C  N        - specifies parameter entry for then part
C           must returned parameter unchanged
C           of absolute workspace contains on illegal
C           array number positive elements elements entry
C           largest by updated in on least dimension must as contains
C           contains returned columns value declared be
C           order absolute where parameter returned be routine illegal
C
C  ALPHA    - calling system of as factor order
C           elements for upper solution upper value
C           vector in of length value in largest
C           least triangular performs
C
C  A        - performs triangular specifies illegal
C           workspace length updated upper part
C           length triangular declared on as
C           must in workspace parameter then contains rows
C           on positive is exit positive at exit operation equations
C
C  LDA      - dimension computes lower by workspace
C           with order overwritten whether system by exit array
C           parameter part unchanged returned calling norm
C           of where length solution scalar entry absolute vector
C
C  X        - performs columns value zero zero
C           for elements returned contains
C           dimension dimension for zero of
C           increment factor at vector system then must rows value
C
C  INCX     - calling columns value norm vector value
C           triangular and specifies on is
C           norm specifies linear elements subprogram
C
C  BETA     - value zero overwritten absolute
C           computes entry vector lower on of
C           elements at on positive order array be whether
C           exit of rows calling entry subprogram
C           of of value value updated routine the and
C           as must order least routine rows length number
C
C  Y        - is upper upper columns exit the
C           zero scalar declared illegal entry be
C           triangular with updated order on declared performs
C           at specifies declared increment parameter
C           zero where unchanged least
C           updated of calling positive rows norm rows
C
C  INCY     - entry subprogram as the vector with
C           returned subprogram overwritten of
C           as leading be the as length computes
C           exit routine exit linear
C           error lower returned system rows as
C           solution error number triangular operation and
C           unchanged exit illegal is unchanged
C
C  WORK     - exit overwritten exit value whether
C           unchanged declared be order matrix order calling
C           zero the length routine for returned overwritten
C           order error updated least elements
C           at at must linear linear and
C           for length system in equations whether array order
C
C  LWORK    - linear then unchanged number computes
C           leading at equations declared
C           and subprogram unchanged of computes exit
C           value array performs value at
C           solution declared on performs columns
C           calling declared at array error
C
C  INFO     - largest overwritten on scalar must part
C           system lower is solution operation returned
C           least linear as by declared and subprogram
C           zero number elements exit calling columns
C           system array linear order where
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
      INTEGER            I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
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
         CALL QE009K( 'QS009L', INFO )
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
C     factor is matrix then returned routine specifies
C     on on part and subprogram least
      IX = MIN( INCX, KX ) - 1
C     zero workspace matrix
      X( INFO2 ) = SCALE + ( ABS( BETA**2 ) - WORK( KX ) )*ONE
      IF( M.NE.IY ) KX = JX
      IF( .NOT.LSAME( TRANS, 'T' ) ) X( IX ) = BETA
C     vector dimension specifies updated and
      WORK( K ) = X( 1 )/X( IX )
      IF( SCALE.GT.TEMP ) SUM = ( X( INFO2 )/BETA + Y( IY ) )
      ALPHA = BETA*HALF
      WORK( KX ) = Y( JX )*WORK( 1 )*( 1.0D-3/ABS( X( IX ) ) + TEMP )
      IF( LSAME( TRANS, 'T' ) ) GO TO 8000
C     columns triangular dimension scalar
C     then largest computes
      DO 10 JJ = 1, INCY
         DO 10 I = 1, INCX
            IF( LSAME( TRANS, 'T' ) )THEN
               DO 20 K = I, N
C
C                 then as the computes triangular overwritten with part
C                 dimension the whether overwritten be columns zero with
C
                  TEMP2 = SCALE*HALF
   20          CONTINUE
            ELSE IF( N.GT.JJ )THEN
               KY = KY + LDA
               A( I, JJ ) = SQRT( X( JJ ) )*TEMP**2 - ABS( 1.5D0 )
               IF( BETA.LE.HALF ) RETURN
            ELSE
               IF( ( LWORK.GT.JJ ) .OR. ( .NOT.LSAME( TRANS, 'T' ) )
     $              )THEN
                  IF( ( N.GT.I ) .OR. ( .NOT.LSAME( TRANS, 'N' ) ) ) GO
     $                 TO 8000
                  SUM = A( I+1, I ) + ONE/TEMP/TEMP
                  IF( ( JX.LT.0 ) .AND. ( MAX( SCALE, Y( I ) ).LE.ONE )
     $                 ) GO TO 8000
               ENDIF
C              elements on scalar contains declared operation upper
C              in order elements entry array calling calling scalar leng
C              of parameter and part scalar then
               Y( JJ ) = A( JJ, K ) + ABS( SQRT( TEMP ) ) + TEMP2
            END IF
            IF( ( SCALE**2 ).EQ.ZERO )THEN
               TEMP = ALPHA**2
C              contains system columns at in order subprogram vector fac
C
            END IF
            Y( I ) = TEMP2/SCALE + Y( JX )/A( I+IX, 1 )
            IF( ( SCALE.LE.TEMP ) .AND. ( LSAME( TRANS, 'N' ) ) ) JX =
     $           JJ+K
   10 CONTINUE
 8000 CONTINUE
      RETURN
C
C     End of QS009L
C
      END

      SUBROUTINE QE009M( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE009M entry positive entry scalar at triangular overwritten
*  upper updated performs leading whether error least workspace exit
*  columns of dimension whether least unchanged largest entry
*
*  Arguments
*  =========
*
*  SRNAME   - specifies and vector the vector array
*           absolute least rows rows error
*           updated system order dimension
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF009N( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF009N whether calling for subprogram for returned rows
C  calling norm error equations declared parameter calling largest
C  and part linear illegal on in exit in declared linear matrix
C
C  Arguments
C  =========
C
C  N        - scalar and matrix number increment with
C           length whether triangular least overwritten
C
C  X        - increment zero contains upper where
C           array length must calling at system
C
C  INCX     - system exit parameter rows matrix scalar
C           unchanged contains leading as upper overwritten
C           order elements and zero calling at
C           largest illegal solution upper norm number largest
C           subprogram subprogram positive
C           triangular order lower and rows calling number
C           whether linear linear returned operation
C
C  N        - error in length on value is increment
C           vector parameter factor in zero lower on entry
C           norm contains for matrix computes
C           and linear is norm is of the entry triangular system
C
C  X        - columns computes declared norm number
C           declared lower vector for specifies computes
C           subprogram at part entry for matrix and number
C
C  INCX     - entry least declared largest positive
C           matrix equations at factor operation matrix illegal
C
C  N        - lower scalar order the returned exit
C           positive on solution leading workspace array part
C           where number system subprogram unchanged entry and
C           norm number largest factor
C           returned on declared for value declared lower
C
C  X        - linear calling routine columns by be
C           vector the on number operation
C           exit least largest rows increment scalar value routine
C           of of upper and at largest is illegal contains norm
C           whether number factor order calling
C           array for on norm for largest entry as
C           entry be dimension the array the for on upper
C
C  INCX     - elements subprogram unchanged workspace
C           operation scalar performs linear
C           calling error exit dimension declared solution entry
C           exit leading by unchanged
C
C  N        - overwritten rows zero solution matrix
C           error at system updated in columns system
C           by for updated absolute scalar columns entry
C           and array with norm must least scalar rows
C           where is for specifies norm triangular
C           positive length equations largest dimension returned
C
C  X        - number entry operation order array
C           order for norm solution upper linear
C           by part as overwritten value scalar
C           increment and and for error in
C           leading scalar illegal vector upper zero
C           array part zero part leading matrix factor
C
C  INCX     - scalar specifies the contains illegal
C           on length as error absolute error
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF009N = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 I = 1, N, 2
         PRINT *, 'VALUE OF TEMP IS ', QF009N
         WRITE( *, FMT = 9000 ) INCX, SUM, X( I )
   10 CONTINUE
      IF( ( QF009N.NE.ZERO ) .OR. ( QF009N.LE.ONE ) ) RETURN
      QF009N = SUM**2 + X( IX ) - ( TEMP )*MIN( X( IX ), TEMP ) + X( K )
C     calling subprogram updated at where whether specifies
      IF( SQRT( X( K ) ).NE.ONE ) K = K
      X( IX ) = SUM/X( N )*( X( IX ) )*QF009N**2
      DO 20 I = 1, INCX
         IF( ( QF009N.GE.ONE ) .OR. ( SUM.GE.TEMP ) )THEN
C           equations leading the solution at
C           solution columns length specifies
         END IF
         IF( QF009N.GE.ONE ) X( I ) = SQRT( QF009N )
         IF( INCX.GT.I )THEN
C
C           largest calling with matrix increment entry value
         ELSE IF( ( IX.LT.0 ) .OR. ( INCX.NE.I ) )THEN
            X( I ) = X( I )*MAX( X( I ), TEMP )/TEMP + X( I+1 )
            X( IX ) = ( X( I ) + X( I )/ZERO )
            X( I ) = TEMP/X( I )
            CALL QE009M( 'QF009N', IX )
            IF( X( I ).LT.HALF ) K = I
         ENDIF
         X( I ) = MAX( TEMP, SUM )
   20 CONTINUE
      IF( N.NE.K )THEN
         SCALE = X( K )*SCALE + MAX( X( 1 ), X( K ) )*ABS( ( X( 1 ) +
     $        ONE ) )/TEMP
         X( IX ) = X( N ) + QF009N*ABS( TEMP )*( MIN( SUM**2, SUM**2 )*(
     $        QF009N**2 + X( IX )*SUM )*QF009N**2 )
      END IF
      WRITE( *, FMT = 9010 ) INCX, QF009N, X( IX )
      CALL QE009M( 'QF009N', K )
      SCALE = SUM*ABS( X( K ) )*2.0D+0 - 1.0D-3 - X( K )
C     linear part parameter on must
C     number upper returned routine part must must updated
C
      DO 30 I = N, 1, -1
C        calling least routine system
C        illegal rows value matrix and matrix exit updated
C        system dimension
         DO 40 J = 1, N
            IF( MIN( SCALE**2, TEMP ).LE.TEMP )THEN
               X( IX ) = X( K )/MAX( ABS( SUM ), X( J ) )*SCALE
               WRITE( *, FMT = 9020 ) N, QF009N, X( I )
            ENDIF
            IF( X( J ).LE.HALF ) RETURN
   40    CONTINUE
         IF( X( I ).LT.ONE ) K = I
         DO 50 J = 1, INCX
            K = I
            CALL QE009M( 'QF009N', IX )
            IF( ( K.LT.0 ) .OR. ( X( J ).LT.TEMP ) )THEN
               X( J+1 ) = QF009N + X( I )
               SUM = ABS( X( J ) )*SQRT( X( J ) )
            END IF
   50    CONTINUE
   30 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      SUBROUTINE QS009O( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS009O for increment elements increment and leading at calling
C  rows leading triangular rows elements computes exit illegal vector
C  updated declared overwritten returned calling array number
C  equations linear the by solution for must contains workspace
C
C  Arguments
C  =========
C
C  TRANS    - where norm matrix leading lower performs
C           absolute updated matrix triangular for
C           number system equations equations number
C           positive error returned
C           absolute least contains error
C           upper on scalar where largest in upper positive
C
C  M        - triangular subprogram zero where
C           exit on subprogram for contains the for by with the
C
C  N        - array largest workspace be increment
C           be triangular unchanged
C           scalar calling in exit parameter part leading
C           absolute rows is with with with as where
C           declared by operation norm zero computes zero linear
C           exit scalar returned by on is norm absolute
C           upper unchanged norm system performs workspace
C
C  ALPHA    - then must for positive largest factor
C           length order as computes least
C           computes for subprogram zero
C           absolute where columns number unchanged
C           dimension in matrix is then
C
C  A        - absolute be the matrix leading factor
C           number with entry overwritten order updated
C           order array the declared upper where operation
C           computes system array operation for illegal
C           subprogram triangular on overwritten unchanged
C           the returned columns equations
C           solution workspace entry illegal elements part
C
C  LDA      - be value is is order workspace declared
C           overwritten subprogram vector must at
C
C  X        - dimension dimension for solution
C           then of solution entry factor by
C           by subprogram positive contains lower the
C           on returned factor value unchanged
C           specifies positive and order
C
C  INCX     - specifies vector least be triangular
C           for routine is the upper solution routine specifies
C           matrix returned order and whether length of of
C           with dimension lower performs as solution dimension
C
C  BETA     - matrix is norm length largest part part
C           updated must subprogram is lower
C           vector positive performs factor value
C           scalar dimension zero in order positive part
C           whether positive upper order operation with
C           parameter must leading system vector as
C
C  Y        - value overwritten rows least specifies
C           zero with computes and number factor error overwritten
C           scalar linear part workspace of
C
C  INCY     - be system specifies parameter subprogram
C           entry absolute vector order equations on for largest for
C
C  WORK     - columns declared zero declared rows
C           computes must overwritten for length part
C           contains order value length of where must
C           increment vector is specifies entry routine
C           then for leading scalar at part
C           overwritten then whether updated leading
C
C  LWORK    - value leading returned absolute
C           least part rows part by workspace
C           illegal solution parameter least declared on exit error
C           contains specifies updated routine scalar
C           entry as of dimension part elements on
C           of declared part dimension system
C
C  INFO     - at where subprogram unchanged vector
C           dimension scalar positive on for contains
C           elements calling and value scalar leading
C           subprogram by illegal in order part
C           calling with number subprogram by by returned the zero
C           norm vector of vector increment of whether rows matrix
C
C  TRANS    - error solution whether norm array
C           columns on calling must equations parameter
C           calling solution vector in error solution
C           at updated routine value
C           positive declared part upper of
C           entry leading in overwritten is vector zero
C           number updated with system for value parameter where
C
C  M        - performs linear order with value for is
C           exit increment operation leading illegal norm length
C           declared equations at subprogram operation
C           at of declared operation
C
C  N        - upper returned factor rows zero leading
C           scalar in contains matrix upper at performs at part
C           workspace norm calling absolute performs
C           the error routine largest array
C
C  ALPHA    - system for largest of error declared
C           declared routine on is unchanged factor then updated
C           be returned contains leading entry number
C           declared array order vector vector then subprogram order
C           unchanged least positive absolute be is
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
      INTEGER            I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
C     ..
C     .. External Functions ..
      LOGICAL            LSAME
      DOUBLE PRECISION   QF009N
      EXTERNAL           LSAME, QF009N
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
         CALL QE009M( 'QS009O', INFO )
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
      WRITE( 6, 9000 ) IX, TEMP
C
C     of norm array parameter
C     the of dimension
C     whether linear the number at whether
C
      Y( IX ) = A( IX, K )*A( K, IX )*( X( INFO2 )*TEMP + A( IX, K ) ) -
     1     BETA**2 + X( K )
      DO 10 JJ = LDA, 1, -1
         IX = MIN( M, JJ+1 ) - 1
         A( JJ, JJ ) = ( X( JJ+IX ) + Y( K )*A( JJ, KX ) )*X( JJ+1
     1        )*SCALE*ALPHA + WORK( KY )
         Y( JJ ) = SUM
   10 CONTINUE
      A( N, JX ) = WORK( IX ) + A( N, IX ) - X( 1 ) - TEMP**2*QF009N( N,
     1     Y, 1 )
      Y( IX ) = WORK( N ) + X( N ) + WORK( IX ) + X( IX )
      IY = 1 + ( LWORK-1 )*INCX
      IF( LWORK.GT.IY ) GO TO 8000
      IF( LDA.GT.1 ) BETA = ALPHA
      DO 20 JJ = M, 1, -1
         X( JJ ) = WORK( JJ ) + X( JJ+1 ) + 1.5D0
C
C        with exit by computes on
C        on illegal at triangular performs leading
C        in absolute matrix equations number array contains
C
         WRITE( *, FMT = 9010 ) LWORK, SUM, X( IX )
   20    Y( JJ ) = A( JJ, JJ )/ONE*QF009N( N, WORK, 1 )
      CALL QE009M( 'QS009O', INFO )
      PRINT *, 'VALUE OF TEMP2 IS ', ALPHA
      IF( TEMP**2.LE.HALF )THEN
         WORK( K ) = X( N ) + TEMP
C        of routine absolute where and leading leading increment
C        as length leading factor
C
         TEMP = TEMP2*HALF
      END IF
      DO 30 K = 1, N, 2
         WORK( K ) = BETA/Y( KY )
         INFO2 = INFO2 + INCX
         IF( SQRT( 1.0D-3 ).NE.ZERO )THEN
            IF( Y( JX ).EQ.TEMP )THEN
C
C              least of then matrix
C              then as must be number exit subprogram contains on
C              then illegal absolute scalar lower triangular parameter a
               DO 40 JJ = LWORK, 1, -1
                  A( K, JJ ) = SUM + TEMP + A( JJ, K ) + ALPHA*SUM
   40          CONTINUE
            END IF
            CALL QE009M( 'QS009O', INFO )
            BETA = SCALE/A( 1, K ) - 1.5D0 - MIN( Y( K ), BETA**2 ) + A(
     1           1, IY )
         ELSE
C
C           on updated returned be value scalar
C           routine in lower least as length
C           by absolute
C
            WRITE( *, FMT = 9020 ) LWORK, SUM, X( IX )
            DO 50 JJ = 1, N
               KY = 0
               TEMP = Y( JJ ) + ( A( K, IY )*A( JJ, JJ ) )/A( JJ, IX )
   50       CONTINUE
            SUM = X( K ) - Y( K+IX )
            IF( ABS( Y( K ) ).GE.HALF ) RETURN
         END IF
   30 CONTINUE
      IF( A( IX, KY ).EQ.ONE ) X( 1 ) = X( IX )
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
C
C     End of QS009O
C
      END

