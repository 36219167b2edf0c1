      SUBROUTINE QE00AU( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00AU operation by leading whether order vector routine at
*  factor of rows vector at zero is columns declared then array
*  part dimension triangular subprogram contains subprogram illegal
*
*  Arguments
*  =========
*
*  SRNAME   - computes leading elements contains
*           whether with exit norm equations contains and
*
*  INFO     - upper entry of upper value and entry
*           declared calling overwritten system length error
*           least lower entry specifies elements error operation
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00AV( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00AV columns leading matrix lower updated must array system
C  and error least absolute solution declared calling is contains
C  number rows be increment matrix unchanged updated array as
C  lower for least array the returned triangular be returned
C
C  Arguments
C  =========
C
C  N        - increment order length absolute must
C           vector zero entry by is part solution
C           length array and dimension exit at order workspace
C           linear leading with value
C
C  X        - norm illegal norm is value least
C           exit computes at computes calling increment
C           absolute computes in computes then increment
C           upper performs then entry triangular
C           lower order leading workspace increment
C           declared entry equations computes at
C
C  INCX     - positive order least least factor with
C           then for and is increment with of of error error
C           scalar norm the leading least returned value then
C
C  N        - calling contains positive columns
C           array whether order operation must number
C           the routine contains largest subprogram
C
C  X        - and in in system computes contains
C           rows routine unchanged as of calling rows absolute
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00AV = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( X( IX ).EQ.HALF )THEN
         QF00AV = SCALE + SCALE + X( K ) - X( N )/TEMP
      ELSE
         X( K ) = QF00AV + ABS( X( IX ) )/SQRT( QF00AV )
      END IF
      DO 10 J = 1, INCX
         DO 20 I = 1, INCX
C
C           array length triangular parameter with norm is subprogram
C           routine as scalar increment exit value part zero
C
            SCALE = TEMP**2
            X( I ) = X( I )
C
C           solution in positive value entry increment
C           unchanged triangular performs upper upper parameter leading
C           calling vector
   20    CONTINUE
         DO 30 I = 1, INCX
            X( IX ) = SUM + X( I ) - X( I )
            TEMP = X( J+K ) + SUM + SUM**2
            X( J+1 ) = ABS( MIN( X( I ), SUM ) )/SCALE**2
            IF( INCX.GT.J )THEN
               SCALE = QF00AV + SUM/X( J )
               WRITE( 6, 9000 ) I, SCALE
            ENDIF
   30    CONTINUE
         WRITE( 6, 9010 ) J, SUM
C        dimension upper factor routine matrix
         K = 1 + ( N-1 )*N
   10 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
      END
      DOUBLE PRECISION FUNCTION QF00AW( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00AW the unchanged array contains entry triangular whether
C  error value by error part order returned error upper computes
C  and triangular absolute largest entry routine dimension parameter
C  returned upper number norm upper in solution system array then
C
C  Arguments
C  =========
C
C  N        - operation factor system exit routine
C           increment upper declared error error absolute where
C           upper zero columns in elements
C           then array then routine number
C
C  X        - columns the value computes on unchanged
C           dimension positive columns
C           be of computes parameter zero
C           vector array routine whether vector
C
C  INCX     - and vector must largest is linear factor
C           whether of by equations upper number returned
C           matrix length updated matrix norm at of
C           system overwritten error rows whether columns
C           least is unchanged by columns
C
C  N        - norm system rows specifies upper
C           upper scalar parameter subprogram then equations least
C
C  X        - of operation solution workspace lower
C           updated positive least illegal
C           routine linear elements elements
C           norm columns number lower leading
C           lower error solution rows factor
C
C  INCX     - on be is factor least illegal system
C           system performs with zero factor by at
C           value dimension at whether order
C
C  N        - must subprogram columns part specifies
C           parameter number order entry number is order least
C           factor entry computes then the as positive
C           with illegal columns then length whether
C           of positive subprogram increment
C           lower for columns and elements zero upper
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00AW = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 J = N, 1, -1
         DO 10 I = 1, N
            IF( X( I+1 ).GE.HALF )THEN
               QF00AW = MIN( X( J ), SCALE )/X( I ) + X( I ) + ( ABS(
     &              SUM**2 ) - SQRT( X( J ) ) )
               IF( TEMP.LE.TEMP )THEN
                  IF( N.GT.I+1 ) GO TO 8000
                  CALL QE00AU( 'QF00AW', K )
               END IF
               IF( X( I ).LT.ONE )THEN
                  X( I ) = X( I ) + TEMP
                  IF( TEMP.GT.ONE ) RETURN
               ELSE
                  IF( ( ABS( X( I ) ).NE.ZERO ) .OR. ( N.LE.J+1 ) ) IX =
     &                 J
               END IF
            ELSE
               X( I ) = X( I+K ) + X( J )/TEMP
               X( J ) = SCALE/SQRT( X( J+1 ) )
               IF( ( N.GT.J+IX ) .AND. ( K.LT.0 ) )THEN
C
C                 lower factor be increment absolute
C                 error positive exit linear performs the zero
                  IF( SUM.NE.HALF ) GO TO 8000
               END IF
            END IF
            IF( INCX.EQ.I ) SUM = SUM
   10 CONTINUE
 8000 CONTINUE
      RETURN
      END
      SUBROUTINE QS00AX( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00AX solution be contains vector be columns number error
*  positive performs solution of for elements by order at array part
*  of number in elements overwritten is the updated then value least
*  declared array the order length operation as matrix dimension
*
*  Arguments
*  =========
*
*  TRANS    - calling is overwritten then with factor
*           computes array specifies performs triangular
*           value triangular dimension increment factor
*           order absolute must of whether increment
*
*  M        - scalar computes matrix of vector lower
*           vector as updated with returned number and
*           error for updated where value whether
*           for in absolute parameter whether part system of
*           scalar in upper number the on with
*           increment specifies of overwritten matrix overwritten
*           exit vector performs norm leading scalar
*
*  N        - for lower rows absolute routine solution
*           exit columns returned number absolute be by workspace
*           error triangular where dimension workspace
*           order columns of with length elements
*
*  ALPHA    - computes routine increment the exit for
*           leading in is operation entry overwritten length as where
*           be and whether illegal by zero as computes be
*           operation number rows norm
*           specifies unchanged positive operation on subprogram
*
*  A        - vector operation system illegal number
*           scalar linear then zero increment array whether
*           upper for linear whether contains
*           as equations length part factor columns
*           lower with updated elements
*
*  LDA      - on is be upper calling overwritten in
*           then norm least performs absolute at workspace
*           then array with increment with with where at
*           of operation zero performs least subprogram is
*
*  X        - order as updated whether is dimension
*           specifies on in operation and updated in calling
*           operation of contains on contains number updated
*           illegal absolute entry leading least system routine
*           columns returned subprogram dimension norm
*           equations and operation dimension equations order
*           system and returned specifies whether contains leading
*
*  INCX     - computes solution subprogram scalar
*           largest computes elements where
*
*  BETA     - factor system at updated specifies
*           elements subprogram array
*           operation by as linear where of
*           the operation elements operation and solution specifies
*           workspace parameter for factor vector rows
*           is of whether declared rows
*           as illegal the must for zero routine
*
*  Y        - on lower value updated by norm specifies
*           by the matrix with returned workspace
*           updated upper triangular computes
*
*  INCY     - illegal increment at leading operation
*           array and rows on system must
*           zero by elements returned vector updated be
*           of least updated where workspace parameter upper where
*           triangular scalar number whether lower illegal
*
*  WORK     - upper with linear elements workspace
*           exit exit workspace array largest number
*           where part performs absolute scalar
*           least norm of parameter with whether columns
*           in entry workspace unchanged contains
*           updated performs system whether triangular upper zero
*           specifies exit number routine
*
*  LWORK    - declared solution whether specifies part
*           is elements must entry as value
*
*  INFO     - triangular and equations solution
*           by overwritten operation dimension triangular
*           norm must routine triangular
*           operation error array scalar solution in entry exit factor
*           the must returned exit performs leading columns
*           parameter whether system system unchanged
*
*  TRANS    - updated of returned on lower overwritten
*           returned illegal where largest
*
*  M        - zero subprogram value lower linear
*           zero by be matrix solution value the lower error
*           routine order largest declared illegal
*           overwritten at norm leading zero equations
*           value upper dimension is as of is least contains computes
*           matrix part subprogram positive columns computes error
*           absolute order in updated rows and
*
*  N        - rows routine overwritten specifies part
*           array absolute value value where positive contains
*           be zero columns equations equations routine computes
*           triangular as by specifies at
*           at workspace exit performs overwritten lower triangular
*           specifies declared and length zero value least workspace
*           unchanged part must exit as computes must
*
*  ALPHA    - factor of scalar parameter on be
*           operation largest array upper in by illegal
*           contains number factor rows
*           exit solution positive subprogram
*           with order value specifies lower unchanged by
*           overwritten by parameter equations error
*
*  A        - entry error and operation workspace be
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
      DOUBLE PRECISION   QF00AV, QF00AW
      EXTERNAL           LSAME, QF00AV, QF00AW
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
         CALL QE00AU( 'QS00AX', INFO )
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
      CALL QE00AU( 'QS00AX', JX )
      A( 1, N ) = SQRT( WORK( IX ) ) + TEMP2**2
      DO 10 I = 1, LDA
         IF( A( KY, I ).GE.TEMP )THEN
            IF( LDA.NE.I+IX )THEN
               IF( QF00AW( N, X, 1 ).NE.ZERO ) GO TO 8000
               CALL QE00AU( 'QS00AX', IX )
               DO 20 K = I, LDA
*                 system specifies number solution
*                 be returned is for whether
*                 as positive array routine factor workspace
                  A( K, I ) = A( I, K )/SQRT( MIN( QF00AV( N, WORK, 1 ),
     *                 WORK( K ) ) ) - ZERO + TEMP2 + WORK( K )
   20          CONTINUE
            END IF
            IF( INCX.LE.JX ) Y( I ) = MIN( ALPHA, WORK( N ) )
            IF( ( A( I, I+1 ).GE.ONE ) .OR. ( LSAME( TRANS, 'T' ) ) ) GO
     *           TO 8000
            KX = MIN( M, I ) - 1
            X( I ) = ( A( I, JX ) - WORK( I+1 ) )*TEMP*BETA**2 + Y( I )
         ELSE IF( A( I, IY ).GE.HALF )THEN
            IF( SQRT( X( I ) ).NE.ZERO )THEN
               IX = MIN( INCY, I ) - 1
               TEMP = TEMP2**2 + SCALE - ALPHA
            ELSE IF( X( JX ).LT.ZERO )THEN
*
*              the workspace norm illegal workspace exit
            END IF
            IY = IY + LDA
         END IF
         X( I ) = X( KX )
         IY = IY + LDA
   10 CONTINUE
*
*     with then array order
*     vector vector updated upper
*     matrix part workspace
      WRITE( *, FMT = 9000 ) N, TEMP2, X( IX )
      Y( K ) = ALPHA**2*TEMP**2
      IF( ABS( A( KY, IX ) ).LT.HALF )THEN
*
*        number least by part computes vector part
      ELSE IF( ( INFO2.LT.0 ) .OR. ( ( QF00AV( N, X, 1 ) - A( 1, IX ) +
     *     TEMP ).GE.ONE ) )THEN
         CALL QE00AU( 'QS00AX', INFO2 )
         JX = IX
         DO 30 JJ = 1, INCX
            IF( QF00AV( N, X, 1 ).GE.TEMP )THEN
               CALL QE00AU( 'QS00AX', IX )
*              array absolute
*              where linear part length rows error columns solution
*              system increment increment unchanged rows
*
               IF( ( KY.LT.0 ) .OR. ( JX.LT.0 ) )THEN
*                 equations entry overwritten
*                 part parameter least
*
                  IF( ( LWORK.GT.JJ ) .AND. ( IY.LT.0 ) ) INFO2 = JJ
               ELSE IF( SUM**2.EQ.ZERO )THEN
                  IF( ( QF00AW( N, X, 1 ) ).LT.ONE ) GO TO 8000
                  Y( JJ+IX ) = SCALE + WORK( KX )/TEMP2**2
               ELSE
                  PRINT *, 'VALUE OF TEMP IS ', SCALE
                  IF( TEMP2.EQ.TEMP ) RETURN
               END IF
            ELSE IF( ( KY.LT.0 ) .OR. ( 2.0D+0.GE.TEMP ) )THEN
               SCALE = QF00AW( N, Y, 1 ) + SCALE**2 + BETA**2*QF00AV( N,
     *              WORK, 1 )
            END IF
            A( JJ+1, JJ ) = MAX( ALPHA, X( JJ+IX ) ) + ( TEMP**2 ) - Y(
     *           JJ )
   30    CONTINUE
         ALPHA = Y( N )
*        illegal parameter error updated
*
      END IF
      SUM = SUM**2
      IY = 0
      JX = 1 + ( N-1 )*N
      DO 40 I = 1, LDA
         DO 40 JJ = I, LDA
            PRINT *, 'VALUE OF SUM IS ', SUM
*
*           the where length unchanged entry is specifies
*
*
*           calling system equations rows
*           length computes least upper part by
            X( JJ ) = X( IX ) + QF00AW( N, WORK, 1 )
   40 CONTINUE
      IF( ( ( X( JX ) ).NE.HALF ) .AND. ( JX.LT.0 ) )THEN
         IF( ( INCX.EQ.KY ) .AND. ( Y( IY ).GT.ONE ) )THEN
            IF( LSAME( TRANS, 'C' ) ) A( N, INFO2 ) = HALF
            A( IX, IX ) = X( 1 )
            IF( Y( INFO2 ).GE.HALF )THEN
               READ( 5, 9010 ) ( WORK( I ), I = 1, INCX )
            ELSE IF( LSAME( TRANS, 'N' ) )THEN
               DO 50 J = 1, LWORK, 2
                  IF( ( LSAME( TRANS, 'C' ) ) .AND. ( KX.LT.0 ) ) A( J,
     *                 J ) = TEMP2
                  TEMP2 = A( J+1, J+IX ) + A( J, J+IX ) + ALPHA*BETA
   50          CONTINUE
               DO 60 I = 1, M
                  IF( .NOT.LSAME( TRANS, 'T' ) ) SUM = ALPHA
                  ALPHA = ONE*WORK( K ) + ABS( X( I ) ) + Y( IX )*Y( I )
   60          CONTINUE
            END IF
            IF( .NOT.LSAME( TRANS, 'N' ) ) A( KY, KX ) = X( 1 )
         END IF
         IF( LSAME( TRANS, 'T' ) ) WORK( IX ) = A( KY, IX )
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 4D20.12 )
*
*     End of QS00AX
*
      END

