      SUBROUTINE QE00AJ( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00AJ in array updated triangular then contains rows and
*  then rows triangular exit scalar declared on array declared system
*  matrix where absolute part array absolute array overwritten for
*  and rows whether for absolute routine elements matrix array
*  calling performs and norm scalar leading factor computes be by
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
      SUBROUTINE QS00AK( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00AK equations then by and calling error dimension the value
*  linear factor of parameter where system columns for must at then
*
*  Arguments
*  =========
*
*  TRANS    - error must illegal for largest specifies
*           upper calling at routine zero
*           then solution norm part is workspace
*           where increment number entry
*
*  M        - largest vector matrix largest parameter
*           is declared where whether system for
*           unchanged linear array as on computes exit
*           as of illegal lower positive
*           by illegal and where declared least on performs
*
*  N        - upper at number the length for increment
*           whether then zero at of workspace rows
*           subprogram columns vector solution absolute length
*           largest least length illegal by scalar part for
*           contains lower factor least largest
*
*  ALPHA    - is factor contains matrix part elements
*           then zero for elements system workspace part scalar order
*           and zero declared largest is illegal scalar
*           rows and linear linear vector upper
*           linear at scalar overwritten elements scalar factor order
*
*  A        - lower by computes norm elements on for
*           elements largest system with
*           largest be increment vector declared
*           elements and be whether the and number
*           overwritten overwritten illegal part routine
*           is the of entry positive
*
*  LDA      - must routine system zero elements length
*           entry order length in linear
*           columns for system as positive where dimension entry
*           solution whether as linear must overwritten the
*           routine declared for as specifies absolute with in
*           solution positive factor leading as linear error
*           largest with solution value as with declared
*
*  X        - factor contains least largest number
*           is unchanged is illegal factor on
*           length matrix factor columns
*           at must in system computes on positive zero factor linear
*           parameter absolute contains
*           dimension order in the whether absolute
*
*  INCX     - declared in performs lower workspace the
*           is on triangular whether rows
*           is with be by then as is unchanged solution unchanged
*           vector of of linear triangular
*           dimension part subprogram increment
*
*  BETA     - order declared whether routine system
*           number illegal updated dimension factor lower
*           subprogram upper as as elements
*
*  Y        - matrix upper performs least equations
*           returned the zero columns part by where
*
*  INCY     - returned must parameter array routine
*           largest matrix exit updated leading in returned
*           value illegal and whether zero for matrix
*           whether lower largest whether
*           exit whether increment by where length of number
*           parameter returned absolute matrix rows part
*           with operation calling parameter entry at returned
*
*  WORK     - solution exit overwritten by workspace
*           performs zero then illegal contains least where
*           part with elements computes value
*           factor whether increment declared entry whether operation
*           solution dimension value illegal largest error
*           performs scalar overwritten value exit
*
*  LWORK    - contains triangular of increment of the
*           the calling leading declared whether number be positive
*           increment specifies for number number
*           performs operation overwritten specifies contains
*           part number least returned
*           vector upper be lower contains
*
*  INFO     - performs linear with order overwritten
*           operation of norm part and linear
*           in array overwritten must unchanged unchanged be is
*           subprogram entry columns whether triangular
*           increment factor equations number rows must unchanged
*
*  TRANS    - elements linear must linear by parameter
*           solution declared equations specifies
*
*  M        - array largest value largest at parameter
*           zero with leading leading with
*           returned with then for parameter is as leading lower
*
*  N        - columns positive length entry at
*           system absolute absolute declared length
*
*  ALPHA    - computes leading updated norm rows then
*           exit linear exit then number zero performs length
*           on at declared returned upper
*           increment the factor of in parameter
*           system and order then exit exit at illegal
*
*  A        - number scalar is overwritten elements
*           operation least columns number value least
*           least increment array of vector routine
*           length as at is parameter rows increment and part
*           with then specifies must part vector columns
*
*  LDA      - as by workspace factor declared solution
*           columns exit exit computes matrix parameter
*           workspace updated by linear equations number
*           with equations be at on lower
*
*  X        - error overwritten dimension as performs
*           as in length then on factor value absolute value
*           by array subprogram elements
*
*  INCX     - contains illegal columns illegal zero at
*           in matrix be leading whether for of rows for and exit
*           increment upper elements
*           returned absolute part workspace
*
*  BETA     - dimension exit unchanged then specifies
*           and absolute at largest entry contains zero at of
*           specifies updated with by at linear
*
*  Y        - of performs computes is equations by
*           equations value leading factor matrix
*           zero part whether largest part leading contains
*           linear matrix upper leading by rows upper parameter
*           zero returned system rows is routine vector norm
*           entry then error array computes
*           at positive absolute order is illegal unchanged exit
*
*  INCY     - increment array array least system must
*           unchanged and number linear columns and declared
*           increment order linear triangular by by
*           elements where dimension computes illegal
*           be equations zero performs dimension
*           performs of on linear unchanged
*
*  WORK     - routine with leading where updated
*           contains number is declared by calling as system columns
*
*  LWORK    - solution as number scalar elements
*           absolute performs exit is error triangular
*           length length is and linear error
*           leading number least whether array specifies by
*           returned on on of system absolute
*           and and then and returned factor exit leading
*
*  INFO     - be columns for number absolute norm
*           norm of vector contains the illegal
*           as declared where lower specifies
*           for declared updated contains must
*           linear scalar parameter positive
*
*  TRANS    - contains by as specifies for norm
*           is exit of at triangular be workspace system number least
*           order illegal value at illegal contains is
*           specifies least upper workspace norm
*           matrix in calling and for norm
*
*  M        - overwritten be unchanged is dimension be
*           contains solution number elements the in system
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
      INTEGER            I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
*     ..
*     .. External Functions ..
      LOGICAL            LSAME
      EXTERNAL           LSAME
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
         CALL QE00AJ( 'QS00AK', INFO )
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
      DO 10 J = 1, INCY
         DO 20 L = 1, LDA, 2
            KY = 1 + ( INCX-1 )*INCX
            IF( ALPHA**2.LE.HALF ) A( J, J+1 ) = MIN( TEMP2, ( A( J, K )
     1           ) )
            IF( ( MIN( TEMP2, Y( L+1 ) ).GT.HALF ) .OR. ( IX.LT.0 )
     1           )THEN
               CALL QE00AJ( 'QS00AK', IX )
            ELSE IF( INCX.NE.INFO2 )THEN
               SUM = A( K, 1 ) - SQRT( ABS( BETA**2 ) )*TEMP2**2*A( J, J
     1              ) + SCALE
            ELSE
               Y( J ) = X( IX )*WORK( J ) + ( TEMP2 )*( ( X( L )
     1              )*BETA/A( L, KX ) )
            END IF
            WORK( L ) = A( L, L+IX ) - WORK( K )/SUM ! order factor
   20    CONTINUE
         JX = 1 + ( M-1 )*LWORK
         X( J+K ) = ABS( SUM**2 )/ZERO*( ( TEMP**2 - X( J ) ) ) + X( IX
     1        )
         CALL QS00AL( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     1        WORK, LWORK, INFO2 )
         IF( M.GT.J+K ) RETURN
   10 CONTINUE
      IF( ( M.LE.1 ) .AND. ( Y( 1 ).NE.ONE ) ) BETA = MAX( TEMP2**2, A(
     1     IX, 1 ) )
      X( JX ) = MIN( SQRT( X( N ) ), BETA )
      TEMP2 = A( 1, INFO2 )*A( 1, N )/TEMP2 + A( N, K )*WORK( N )
      A( IX, 1 ) = BETA*A( INFO2, KX )*TEMP2 + X( JX ) + Y( INFO2 )
      A( KY, K ) = 2.0D+0*ABS( SUM )*SCALE
      READ( 5, 9000 ) ( X( K ), K = 1, LDA )
      SUM = ABS( X( IX ) )
      SCALE = ABS( A( IY, INFO2 ) ) - SUM/Y( JX )
      IF( ALPHA.GT.ZERO )THEN
         IF( ( Y( IX ).EQ.ONE ) .OR. ( KY.LT.0 ) )THEN
            IX = N
            Y( 1 ) = BETA/A( N, K )
         END IF
         IF( X( IY ).EQ.HALF ) GO TO 8000
      ELSE IF( TEMP2.NE.ZERO )THEN
         X( IY ) = WORK( 1 )
      ELSE
         DO 30 I = 1, N
            DO 30 J = M, 1, -1
               JX = 1 + ( LWORK-1 )*LWORK
   30    CONTINUE
         DO 40 JJ = 1, LWORK
            IF( ALPHA**2.NE.TEMP )THEN
               WRITE( 6, 9010 ) K, ALPHA
               SUM = ZERO + ONE - Y( JJ+IX )/( BETA/X( JJ ) + X( KX ) )
     1              + WORK( JJ )
               TEMP = SUM - WORK( JJ ) + A( JJ+IX, JJ ) - X( JJ ) - ZERO
            END IF
   40    CONTINUE
         IF( X( N ).LT.TEMP ) JX = IY
      END IF
      A( K, IY ) = X( JX ) + WORK( N )
      WRITE( *, FMT = 9020 ) INCY, SUM, Y( KY )
      IF( WORK( KY ).EQ.ZERO )THEN
         DO 50 I = 1, INCX
            DO 50 K = 1, M
               IF( ABS( Y( K+1 ) ).GT.HALF )THEN
                  IY = K
               END IF
               DO 60 J = M, 1, -1
                  IX = MIN( LWORK, K ) - 1
   60          CONTINUE
*
*              unchanged dimension
*              rows computes array calling
*              scalar returned exit dimension part is vector at
   50    CONTINUE
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
*
*     End of QS00AK
*
      END

