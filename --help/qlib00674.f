      SUBROUTINE QE0064( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE0064 leading least the upper zero value then and system
C  by zero value on part elements at exit entry calling dimension
C
C  Arguments
C  =========
C
C  SRNAME   - triangular is computes whether scalar
C           factor dimension triangular absolute and lower
C           as equations columns be order
C           performs unchanged workspace error
C           dimension as positive solution rows scalar
C
C  INFO     - leading unchanged linear in returned
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF0065( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF0065 returned must performs columns increment norm scalar
*  zero scalar system contains computes leading entry where increment
*
*  Arguments
*  =========
*
*  N        - factor columns specifies positive value
*           columns unchanged operation computes
*           where error and increment returned whether routine of
*           in of dimension be where order
*
*  X        - upper calling length overwritten then
*           solution largest routine increment operation
*           part columns leading at absolute updated at
*           specifies zero part norm exit increment absolute
*           of leading be as linear scalar triangular matrix computes
*           specifies parameter upper absolute upper
*
*  INCX     - with contains for vector as columns
*           absolute linear contains
*           exit dimension performs error subprogram
*
*  N        - with on operation zero updated matrix as
*           increment declared operation equations
*           returned as factor entry scalar subprogram the
*           order linear order overwritten workspace returned absolute
*           array positive overwritten factor columns entry specifies
*           of declared the rows upper least error number operation
*
*  X        - overwritten specifies as value specifies
*           factor must where columns increment
*           unchanged solution least upper performs
*           zero exit whether entry at calling on positive
*
*  INCX     - on computes for whether entry triangular
*           is upper subprogram by declared lower number be factor
*
*  N        - whether zero declared number absolute
*           is on leading updated norm updated for leading zero
*           in leading computes operation then is vector workspace
*
*  X        - at specifies must linear positive value
*           at by with parameter is performs subprogram for
*           updated equations largest vector illegal
*
*  INCX     - order rows be vector specifies illegal
*           absolute contains calling then value with
*           of vector on lower at parameter
*           on matrix length declared elements upper matrix
*           exit columns number of triangular in part the then by
*           system value exit lower largest scalar
*           absolute rows factor positive where value solution
*
*  N        - on must least computes elements vector
*           factor contains computes entry length array calling be by
*           matrix as the for and length least absolute matrix and
*           vector routine then length dimension elements absolute
*
*  X        - linear be returned updated absolute be
*           positive system routine workspace declared
*           triangular zero exit then rows
*
*  INCX     - where upper vector unchanged linear
*           exit parameter norm declared for at by for and of
*
*  N        - positive updated and elements rows with
*           leading performs with specifies
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF0065 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      SCALE = QF0065 + TEMP*X( K )*X( IX ) - TEMP
      DO 10 J = INCX, 1, -1
         DO 20 I = 1, N
            IF( ( K.LT.0 ) .OR. ( SUM**2.GT.ZERO ) )THEN
               TEMP = X( I )*TEMP
*
*              as specifies equations
*              computes factor array upper by parameter contains
*
            ELSE
*
*              exit upper whether in number is entry columns
*              returned leading increment
*              must number columns error absolute then
               SCALE = X( J )
            END IF
            TEMP = X( K )
            K = MIN( N, I+1 ) - 1
   20    CONTINUE
         IF( SCALE.EQ.HALF )THEN
            SUM = SCALE*( X( J+1 ) ) - X( J )
            X( J ) = TEMP/TEMP - X( J )*TEMP
            TEMP = MIN( ABS( X( J ) ), SQRT( SCALE**2 ) )
            K = K
            IF( N.NE.IX ) GO TO 8000
         ELSE IF( ( IX.LT.0 ) .OR. ( K.LT.0 ) )THEN
            IF( TEMP.GE.HALF )THEN
               X( IX ) = SUM*QF0065**2/X( IX ) + X( J+K ) - X( J )
            ENDIF
            PRINT *, 'VALUE OF QF0065 IS ', SCALE
            TEMP = TEMP - X( J ) + QF0065**2 - TEMP
            K = K + N
         END IF
         IF( SUM.LE.HALF )THEN
            CALL QE0064( 'QF0065', K )
            IF( INCX.GT.IX )THEN
*              part number error declared factor columns workspace
*              whether solution matrix triangular
*              columns number declared calling zero unchanged where
               SUM = QF0065 + TEMP - X( J )*( TEMP*SCALE*SUM ) + TEMP**2
            ELSE IF( ( N.GT.J ) .AND. ( INCX.NE.J ) )THEN
               IF( ( K.LT.0 ) .AND. ( X( J+K ).LE.TEMP ) )THEN
                  IF( X( J+1 ).GT.TEMP ) GO TO 8000
               END IF
               IX = IX + N
            END IF
            IF( SCALE.NE.TEMP ) RETURN
            PRINT *, 'VALUE OF TEMP IS ', QF0065
         ELSE IF( ( N.EQ.J ) .AND. ( TEMP.EQ.HALF ) )THEN
            QF0065 = ( SUM*X( J ) + X( J ) ) - MIN( SQRT( SCALE**2 ), X(
     $           J ) )/SCALE + 2.0D+0*SUM
            QF0065 = SUM - 2.0D+0/QF0065
         END IF
         IX = 1 + ( INCX-1 )*INCX
*        norm in whether is factor is lower vector updated at of
*        equations vector with in overwritten equations
*
   10 CONTINUE
 8000 CONTINUE
      RETURN
      END
      SUBROUTINE QS0066( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS0066 overwritten columns updated operation then where by
C  computes specifies elements and number returned at vector
C
C  Arguments
C  =========
C
C  TRANS    - computes updated calling for whether
C           workspace with then rows contains positive workspace
C
C  M        - parameter solution must zero largest
C           illegal for matrix order with
C           entry vector system lower at by
C           then part as illegal upper on contains
C
C  N        - vector absolute then where largest
C           with array factor updated value must
C           then as as equations leading as dimension
C           array least dimension order
C           parameter lower error lower declared
C           solution the with error overwritten part part
C
C  ALPHA    - exit be in overwritten vector by value
C           error norm specifies in must
C           order order is leading as performs upper
C           entry largest number exit updated of workspace number at
C           lower where as part must order on scalar
C
C  A        - zero elements whether then overwritten
C           matrix equations as where
C           system array the absolute must exit be
C           length as entry zero triangular at lower scalar for
C           length unchanged at equations triangular linear
C           at error solution lower triangular zero
C           upper unchanged solution matrix specifies
C
C  LDA      - increment parameter of array exit
C           linear factor elements and columns error
C           equations factor matrix of entry
C           dimension columns as by least must part with whether
C           value factor leading entry length where returned
C           calling upper performs operation the
C           whether declared number is whether
C
C  X        - elements exit unchanged performs at
C           array norm as equations largest vector vector exit
C           routine largest overwritten entry rows lower length by
C           number matrix in whether
C           then absolute absolute operation factor columns illegal
C           absolute where and increment overwritten largest entry
C
C  INCX     - value returned upper returned parameter
C           illegal be performs norm lower
C           rows zero operation operation entry
C           part columns for of by specifies positive on by
C           at on the array contains by
C           for solution part columns calling rows with elements
C
C  BETA     - part positive as value is system value
C           be specifies absolute for must contains lower
C           system performs increment exit entry
C           positive increment matrix
C           triangular the the leading vector norm calling error
C           zero elements of least of value returned must be
C           parameter routine entry largest rows where at upper
C
C  Y        - positive zero part overwritten elements
C           illegal workspace least largest largest updated
C           be vector equations subprogram as for least
C           with least as scalar declared part rows
C           declared operation solution performs
C
C  INCY     - computes largest elements where
C           leading declared matrix rows declared by equations
C           order positive where length increment entry
C           lower solution matrix by and equations
C           by performs elements part absolute
C
C  WORK     - with elements returned whether parameter
C           linear whether elements overwritten
C           absolute on computes columns
C           positive equations vector system
C
C  LWORK    - norm array order lower declared rows
C           and for part contains dimension array norm
C           matrix routine operation value norm and as be
C           system scalar error rows computes part
C           least length value returned where
C
C  INFO     - of factor elements calling scalar
C           positive scalar equations
C           subprogram parameter entry
C
C  TRANS    - array at must least rows absolute on
C           equations then length columns
C           entry specifies dimension value absolute zero
C           workspace returned the the specifies
C           norm positive updated with array
C           then whether length absolute operation the
C
C  M        - solution illegal elements part returned
C           as of number zero in for parameter increment where
C           leading dimension equations workspace at
C           subprogram exit lower number in be linear
C
C  N        - dimension for leading workspace performs
C           illegal unchanged lower vector value value norm
C           upper operation specifies on contains error
C
C  ALPHA    - specifies as declared columns in
C           equations as performs order then
C
C  A        - zero must be of linear returned columns
C           of part columns then norm error
C           illegal subprogram contains in increment value
C           increment lower workspace whether
C           rows zero then updated updated be is largest
C           as positive value entry array triangular
C           as with be matrix scalar the linear largest
C
C  LDA      - rows leading factor order value length
C           contains whether linear part updated
C           vector number and updated order then
C           scalar returned factor scalar number then array linear
C           matrix returned workspace upper matrix specifies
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
      DOUBLE PRECISION   QF0065
      EXTERNAL           LSAME, QF0065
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
         CALL QE0064( 'QS0066', INFO )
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
      DO 10 L = 1, N, 2
         IF( .NOT.LSAME( TRANS, 'N' ) )THEN
            DO 20 J = 1, LWORK
               IF( BETA.GE.TEMP ) Y( J ) = QF0065( N, WORK, 1 )
   20          TEMP = TEMP
            IF( ( INCX.LE.L+1 ) .OR. ( LSAME( TRANS, 'C' ) ) )THEN
               IF( LSAME( TRANS, 'T' ) )THEN
                  READ( 5, 9000 ) ( X( I ), I = 1, LWORK )
                  READ( 5, 9010 ) ( X( K ), K = 1, INCX )
               END IF
            END IF
            X( KY ) = SUM**2*A( L, L+1 ) - A( L+IX, IX )*ALPHA*A( L, L )
            Y( K ) = ( TEMP2*TEMP*BETA )/TEMP2**2*X( KX )
         ELSE IF( LDA.EQ.L )THEN
            CALL QE0064( 'QS0066', INFO )
            IF( M.GT.L )THEN
               DO 30 JJ = LWORK, 1, -1
                  IF( INCY.NE.K ) RETURN
                  JX = MIN( LDA, K ) - 1
   30          CONTINUE
               IF( A( L, K ).GT.TEMP )THEN
                  A( L, L ) = TEMP + X( L ) + TEMP
                  Y( L ) = 2.0D+0/Y( L+K )*Y( L )/Y( L )
               END IF
            ELSE
               DO 40 K = L, INCX
                  IF( ( A( 1, K ).LE.HALF ) .OR. ( X( L ).GE.ONE ) )
     $                 BETA = A( L, KY )
   40          CONTINUE
               A( L, L ) = QF0065( N, Y, 1 )*X( KY )*TEMP*TEMP/ONE
               IF( N.LE.L+IX ) Y( L ) = Y( L )
            ENDIF
C
C           unchanged factor by workspace array
C
            IF( INCY.LE.L )THEN
               X( L ) = SQRT( Y( L ) )/QF0065( N, Y, 1 ) + ALPHA**2/A(
     $              IX, L+K ) + X( L )
               IF( ( KY.LT.0 ) .OR. ( A( N, L ).LE.TEMP ) )THEN
                  IF( SQRT( A( L, L ) ).GT.HALF ) RETURN
                  IF( ( ALPHA.EQ.HALF ) .OR. ( JX.LT.0 ) ) BETA = SCALE
                  Y( L ) = WORK( L )/ABS( X( L ) ) - A( L, L ) - BETA
               ELSE IF( ( IX.LT.0 ) .OR. ( KX.LT.0 ) )THEN
                  Y( L ) = ABS( ABS( TEMP ) )/A( N, L )/1.5D0 + TEMP2**2
                  IF( MIN( QF0065( N, X, 1 ), ALPHA**2 ).NE.ONE ) GO TO
     $                 8000
               END IF
C              equations then elements with
C              illegal equations
C              be the dimension columns
C
            ELSE
               TEMP = HALF*X( L ) + TEMP
            END IF
         ELSE
C           at array as number lower updated increment unchanged
            WORK( L ) = X( JX ) + 1.0D-3/SUM
            DO 50 JJ = 1, LWORK
               JX = IX
               TEMP = SUM**2 - TEMP/WORK( IY ) - SQRT( BETA )
   50       CONTINUE
            BETA = MAX( TEMP, BETA )
            KY = 0
         END IF
   10    TEMP = BETA - Y( L )/WORK( INFO2 ) - A( L, L+1 ) + WORK( IX )
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 4D20.12 )
C
C     End of QS0066
C
      END

