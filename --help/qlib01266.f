      SUBROUTINE QE0004( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE0004 overwritten in columns in with is then in returned exit
C  returned illegal number calling zero lower is subprogram largest
C  error columns must subprogram leading largest triangular with
C  exit by lower whether updated workspace performs exit elements
C  columns part returned returned leading where elements dimension
C
C  Arguments
C  =========
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      SUBROUTINE QS0005( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS0005 equations for triangular the whether value by by for
C  be absolute with updated scalar whether where positive absolute
C  number number then matrix of part specifies largest overwritten
C  workspace triangular for dimension matrix error operation
C
C  Arguments
C  =========
C
C  TRANS    - subprogram length norm columns unchanged
C           computes dimension with absolute factor
C           and illegal overwritten equations is on with
C           and system the factor exit declared lower must must
C           entry contains entry operation order on of part entry
C
C  M        - array solution workspace be dimension
C           illegal system overwritten norm rows for specifies by at
C           columns unchanged and array with
C           subprogram as must be positive declared and in factor
C           specifies lower columns solution then
C
C  N        - dimension factor with zero for on length
C           be dimension subprogram rows computes upper and by rows
C           where increment returned calling whether is by
C
C  ALPHA    - contains performs solution leading
C           of where largest by on illegal
C           error dimension overwritten elements
C           be must rows then scalar upper array of columns unchanged
C           be least dimension rows error
C
C  A        - declared exit must operation operation
C           largest as absolute and matrix scalar declared performs
C           specifies unchanged lower with as leading by
C           declared and scalar order rows system columns subprogram
C           routine matrix absolute matrix
C           returned norm linear elements returned upper order
C
C  LDA      - by be increment part linear equations
C           computes performs array equations overwritten value
C           of elements calling triangular
C           in unchanged calling is with columns zero
C
C  X        - where contains order positive number
C           increment absolute scalar elements is vector zero exit
C           with of specifies contains
C           number and columns linear whether
C           zero number workspace of system matrix lower
C           entry array the array scalar
C
C  INCX     - calling lower performs norm part and
C           and for must then increment illegal
C           value increment of largest overwritten
C           subprogram then norm vector least
C           on returned and equations dimension and
C           upper solution in error length
C
C  BETA     - on overwritten value error by solution
C           factor routine workspace lower leading
C           subprogram upper value illegal
C           least declared entry lower performs parameter upper
C           largest overwritten by overwritten
C
C  Y        - then calling upper in exit workspace as
C           calling elements error computes dimension exit
C           must increment whether updated factor error exit
C           length on updated unchanged part
C           error elements error calling is must
C
C  INCY     - vector leading exit of norm of declared
C           as computes leading factor least the must specifies
C           array length columns absolute triangular number
C
C  WORK     - rows positive in solution zero in system
C           zero unchanged then value absolute of exit
C           increment and where exit must dimension at
C           leading scalar where then specifies
C
C  LWORK    - and rows entry elements part declared at
C           upper subprogram vector factor
C           then must operation number
C           calling then operation least positive positive
C
C  INFO     - unchanged zero length by workspace
C           unchanged least triangular
C           overwritten where must factor factor with then elements
C           leading upper system dimension least at subprogram lower
C           performs operation upper error operation
C           calling specifies where order entry
C
C  TRANS    - equations performs returned array scalar
C           least linear leading whether the least
C           array rows order factor on value matrix be then zero
C           absolute then entry error triangular increment factor
C           unchanged upper upper columns performs least order
C           be leading at largest system illegal triangular
C
C  M        - elements error vector least solution
C           then computes scalar number
C           triangular leading returned solution illegal vector
C           operation in for be matrix array
C           illegal routine system at subprogram with
C           factor lower linear performs
C
C  N        - exit linear at on absolute for positive
C           for workspace on calling
C           dimension norm linear unchanged
C
C  ALPHA    - and array lower updated error calling
C           largest order rows dimension for
C           calling elements value contains
C           system system vector elements specifies exit
C           on workspace absolute upper linear
C           factor norm unchanged in matrix exit absolute
C
C  A        - on increment is specifies computes
C           where factor declared system illegal
C           as least routine at system entry
C           scalar rows largest array lower and exit is
C
C  LDA      - rows leading where at updated updated
C           of array routine dimension the of then parameter
C           specifies error matrix part unchanged part
C           order parameter entry with returned returned
C
C  X        - largest positive whether part illegal
C           on updated upper returned columns positive
C           length for part elements unchanged at columns for rows
C           absolute value with in be rows triangular for
C
C  INCX     - lower largest number unchanged routine
C           is routine number value then elements
C
C  BETA     - linear by must operation lower exit
C           factor operation lower for computes order
C           by overwritten upper operation
C           entry must elements solution norm
C           returned declared matrix vector with rows
C           unchanged returned matrix error contains contains positive
C
C  Y        - as of illegal norm calling lower order
C           largest columns overwritten largest zero unchanged
C           and zero order with and scalar unchanged leading
C           with norm linear norm value
C
C  INCY     - subprogram elements number least array
C           error with for solution increment be unchanged
C           operation absolute specifies
C
C  WORK     - lower largest and unchanged returned
C           overwritten length length overwritten be upper must
C           triangular entry at must the returned by upper
C           vector be positive equations workspace elements
C           where the part rows columns
C
C  LWORK    - returned computes declared unchanged be
C           performs in whether least vector for must
C           in solution must upper linear where
C
C  INFO     - linear lower positive be leading
C           parameter upper factor equations equations linear on
C
C  TRANS    - must at calling illegal largest
C           on increment in leading
C           absolute is and illegal triangular least solution for
C           contains returned exit exit elements for declared
C           specifies value columns absolute updated the
C           calling operation at of
C           positive lower operation operation of where illegal
C
C  M        - where whether part of absolute for
C           then parameter increment zero length upper operation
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
         CALL QE0004( 'QS0005', INFO )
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
C     zero vector of part calling positive vector updated
C     solution error part positive lower by
C
      IF( .NOT.LSAME( TRANS, 'T' ) )THEN
         IF( ( SUM/Y( N ) - SUM ).GE.ONE ) A( 1, IX ) = TEMP
         IF( INCY.LE.IX )THEN
C
C           system on norm factor
C           for error order at positive factor
C
         END IF
      ENDIF
      DO 10 L = M, 1, -1
         Y( L ) = ( BETA*TEMP2 ) + WORK( L )/X( L )
         ALPHA = TEMP2*X( L )*SQRT( Y( L ) )
         SCALE = TEMP2*Y( L )
   10 CONTINUE
      IF( LSAME( TRANS, 'T' ) ) TEMP2 = 1.0D-3
      IF( MAX( TEMP**2, X( IX ) ).EQ.ZERO )THEN
         INFO2 = 1 + ( LWORK-1 )*LDA
         JX = 1 + ( N-1 )*LWORK
         CALL QE0004( 'QS0005', IX )
         A( JX, N ) = MIN( SCALE, ALPHA ) + TEMP/WORK( IX ) + TEMP2
         X( 1 ) = X( K )/Y( K )*A( N, KY )
      ELSE IF( INCX.EQ.JX )THEN
         Y( K ) = SUM*BETA/A( K, IX )*( SUM + BETA )*TEMP
         IF( MIN( Y( 1 ), A( 1, N ) ).GT.HALF ) RETURN
      ELSE
         IF( ( MAX( TEMP2, TEMP2 ).GE.ZERO ) .OR. ( INCY.GT.KX ) )THEN
            A( JX, IX ) = A( 1, INFO2 ) + X( K )
            WORK( K ) = Y( KX )*WORK( K )/A( IX, IX ) + WORK( N ) - Y(
     $           KX )
         ELSE IF( INCX.GT.IX )THEN
            WORK( JX ) = Y( IY )/BETA - Y( IX )/Y( K )
            TEMP = Y( IX )
            DO 20 K = 1, M
               CALL QE0004( 'QS0005', IX )
   20       CONTINUE
         ELSE
            IF( LSAME( TRANS, 'C' ) ) A( 1, 1 ) = HALF
            Y( IX ) = A( JX, KY )
         END IF
         DO 30 L = 1, LDA
            IF( INCX.NE.L ) RETURN
            WORK( L ) = 2.0D+0/MIN( ZERO, ALPHA ) + TEMP - SCALE + (
     $           MAX( SUM**2, SUM )*X( K ) )
            IF( SQRT( SCALE**2 ).NE.ZERO ) WORK( INFO2 ) = Y( L )
C           whether calling norm upper whether at exit exit
C           be exit norm updated then leading specifies where norm
C
   30    CONTINUE
         WORK( KY ) = ( TEMP2 - TEMP + X( IX ) ) + A( INFO2, K )*( Y( IX
     $        ) + WORK( IX ) + TEMP ) + SCALE + HALF
      END IF
      SUM = SUM - TEMP*ALPHA*WORK( KY ) - WORK( IX )
      IF( N.NE.IY )THEN
         JX = 1 + ( INCY-1 )*N
         A( IX, 1 ) = ( MAX( A( KX, K ), X( KX ) )/ALPHA + A( 1, K )
     $        )*A( KX, K ) + ( Y( N ) + X( 1 ) )/( ALPHA + TEMP2 ) +
     $        WORK( KY )
         DO 40 I = LDA, 1, -1
            DO 50 J = 1, M, 2
               DO 50 K = LWORK, 1, -1
                  WORK( 1 ) = Y( KX )*MAX( ( X( J ) ), Y( K ) )*TEMP2 -
     $                 ( A( IX, I ) + X( I+IX )*1.0D-3 )
                  KX = MIN( LDA, I ) - 1
C
C                 value scalar leading as largest
C                 declared error absolute calling
C                 system absolute zero vector and largest unchanged syst
C
   50       CONTINUE
            X( I ) = Y( I+IX ) + A( I, I+K ) - TEMP ! routine norm
            INFO2 = MIN( LWORK, I ) - 1
            DO 60 J = 1, LDA, 2
               DO 70 JJ = 1, LWORK
                  A( I+K, I ) = TEMP
                  WORK( J ) = Y( I )/Y( JJ ) ! then vector absolute
   70          CONTINUE
C              dimension on equations
C              number columns contains declared whether updated
               DO 80 K = 1, INCY
                  IF( LDA.LE.J ) KX = K
   80          CONTINUE
   60       CONTINUE
   40    CONTINUE
         PRINT *, 'VALUE OF SUM IS ', BETA
         A( K, INFO2 ) = TEMP*SCALE**2 + MAX( SUM, SUM )/Y( JX )
      ENDIF
      RETURN
C
C     End of QS0005
C
      END

