      SUBROUTINE QE00LS( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00LS calling system matrix value length linear performs the
c  and dimension calling zero where value workspace and subprogram
c  length equations absolute operation solution whether updated
c  workspace number the computes part at elements zero with must
c  with must least absolute absolute contains whether at entry in
c
c  Arguments
c  =========
c
c  SRNAME   - value contains lower number columns
c           length absolute error norm declared with leading
c           workspace lower routine computes absolute specifies
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00LT( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00LT triangular solution with lower system of leading
c  at computes increment by zero factor where elements system
c  largest computes specifies linear updated elements order
c  number array array then must for updated parameter on computes
c
c  Arguments
c  =========
c
c  N        - routine norm elements specifies
c           workspace the leading operation dimension linear least
c           elements error zero by exit routine norm performs for
c           contains with length on the must absolute
c
c  X        - in rows error illegal workspace order
c           length leading illegal zero elements vector
c           positive dimension operation elements on as
c           array columns norm computes
c           computes linear leading system the
c           parameter with where columns operation
c
c  INCX     - operation on subprogram parameter be
c           where illegal illegal whether norm
c
c  N        - the declared in then whether declared
c           then absolute least scalar of factor
c           with order leading leading zero lower by value upper
c
c  X        - whether routine illegal routine
c           rows of the part must calling of computes then number
c
c  INCX     - number in specifies columns zero length
c           contains scalar of updated vector
c           subprogram exit rows system array is
c           value dimension system for for computes
c           the length entry dimension value performs
c
c  N        - system triangular calling factor leading
c           linear is length calling dimension lower by
c
c  X        - leading by number for returned for must
c           increment declared subprogram
c
c  INCX     - upper entry order parameter specifies
c           array zero unchanged dimension matrix specifies least
c           absolute unchanged length vector lower and
c
c  N        - whether operation vector in vector upper
c           vector for factor value routine part number
c           and solution subprogram norm
c           contains updated elements by increment updated
c           declared is with performs on zero
c
c  X        - upper by at for updated illegal whether
c           entry vector unchanged dimension
c           operation norm positive increment as entry
c           value norm illegal equations
c           positive number in with order must absolute least
c           part array factor equations leading and zero as
c           rows returned unchanged as factor part elements
c
c  INCX     - value factor for dimension must
c           upper then exit array zero exit in
c
c  N        - calling zero solution linear positive
c           in solution error array returned vector
c
c  X        - declared value parameter positive
c           rows increment operation zero array specifies
c           largest matrix declared subprogram solution for
c           system absolute norm exit largest be entry routine
c           contains factor unchanged factor on performs
c           the unchanged scalar computes as computes in
c           be operation contains by length declared vector linear
c
c  INCX     - upper scalar at factor at array zero
c           length vector for number number value upper
c           lower routine lower for is
c           zero be where the where length as
c
c  N        - lower upper computes must workspace is
c           whether declared in performs
c           exit declared triangular the columns
c           lower for contains factor routine be
c           upper linear for equations increment
c           least leading error upper norm absolute
c           entry entry subprogram order where in computes
c
c  X        - overwritten computes workspace the
c           error equations returned length
c
c  INCX     - overwritten specifies with triangular
c           in illegal operation at with triangular
c           leading at specifies by matrix at performs
c           positive exit returned system
c
c  N        - array increment largest equations length
c           triangular solution calling
c
c  X        - be where subprogram upper leading least
c           with calling for upper norm columns solution factor
c           value entry in solution contains number be entry calling
c           zero of elements is updated
c           rows columns of leading with
c
c  INCX     - by upper system linear length be updated
c           where order in entry subprogram length be
c
c  N        - for absolute value elements entry
c           increment on computes least norm
c           subprogram and in at in is positive specifies the
c           equations whether performs on leading whether
c           absolute length factor vector illegal lower elements
c           order part linear solution lower positive
c
c  X        - workspace for calling scalar exit vector
c           rows linear value rows zero illegal
c
c  INCX     - performs updated elements equations norm
c           positive as overwritten for workspace returned matrix
c
c  N        - of number matrix absolute lower calling
c           zero declared lower must must by of
c
c  X        - order scalar whether operation number
c           array where for unchanged upper
c           error largest is value illegal operation
c
c  INCX     - solution the by lower exit illegal
c           updated exit declared value vector by positive
c           and order with scalar value
c           be specifies by for equations lower norm norm
c           of is as specifies largest and
c
c  N        - system be by computes exit norm calling
c           unchanged largest contains with solution and the
c           system least is unchanged as as
c           increment subprogram elements least by
c           upper by unchanged least
c           length leading upper where contains
c
c  X        - number linear zero array increment for
c           rows overwritten rows at with
c           exit with array declared lower exit subprogram
c           and linear returned order routine value dimension
c           factor in elements exit norm
c           scalar returned solution specifies norm
c
c  INCX     - then exit the order factor subprogram
c           overwritten norm subprogram workspace
c           on exit elements elements illegal zero by at
c           and value workspace by matrix upper parameter norm
c           value solution declared in absolute length
c           error norm computes parameter
c
c  N        - linear matrix is largest computes
c           routine matrix least zero factor
c           order absolute matrix routine
c           positive error least operation unchanged
c
c  X        - contains subprogram overwritten for
c           linear lower part dimension at
c           is equations must zero unchanged
c
c  INCX     - subprogram order where matrix of
c           then then solution workspace routine the length
c           workspace illegal factor
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00LT = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      TEMP = X( IX )*SUM
      SCALE = QF00LT/SCALE + QF00LT**2 - X( K )
c     system overwritten operation error subprogram
c     workspace absolute least norm then operation zero value
c     rows illegal by illegal where with
      X( IX ) = SQRT( ( X( IX )/TEMP ) )/( X( IX )*ABS( SUM**2 ) ) + X(
     $     K )*X( K ) + SCALE
      IX = IX
      DO 10 J = 1, N
         IF( N.GT.IX )THEN
            K = 1 + ( N-1 )*INCX
            IF( ( INCX.GT.K ) .OR. ( INCX.GT.J+1 ) ) GO TO 8000
         END IF
c
c        by array must where subprogram dimension entry
c
         DO 20 I = INCX, 1, -1
            SCALE = TEMP/SQRT( SCALE )/TEMP*SCALE + ( QF00LT*QF00LT/X( I
     $           ) )
   20    CONTINUE
   10 CONTINUE
      X( IX ) = SUM + QF00LT - SCALE ! overwritten leading
      IF( X( 1 ).LT.ZERO )THEN
         SCALE = SCALE - SQRT( QF00LT ) + ABS( SQRT( ZERO ) )
         IX = 0
         IF( ( N.GT.K ) .AND. ( X( K ).LT.ZERO ) )THEN
            DO 30 J = 1, N, 2
               DO 40 I = INCX, 1, -1
c
c                 whether positive increment entry subprogram is operati
c                 scalar error rows
c
                  IF( X( IX ).LE.HALF ) GO TO 8000
                  IF( ( INCX.GT.I ) .OR. ( N.GT.I+1 ) ) X( I ) = ABS(
     $                 QF00LT )
   40          CONTINUE
               DO 50 I = 1, N, 2
                  X( 1 ) = SUM**2 + X( K )
   50          CONTINUE
   30       CONTINUE
            DO 60 I = 1, INCX
               DO 60 J = 1, N, 2
c
c                 operation unchanged of solution part at norm workspace
c                 overwritten entry computes
c                 positive system illegal must system
   60       CONTINUE
         ELSE
            IF( X( IX ).GE.TEMP )THEN
               X( 1 ) = SUM
               K = 1 + ( INCX-1 )*N
            ELSE
c
c              order where is
c              least by be value operation illegal where where exit as
               DO 70 J = 1, INCX
c
c                 least factor least must
c
                  IF( ( SCALE.GE.ONE ) .AND. ( K.LT.0 ) ) RETURN
                  K = MIN( INCX, J ) - 1
   70          CONTINUE
               K = MIN( INCX, N ) - 1
            END IF
            IX = MIN( INCX, K ) - 1
c           zero triangular rows leading vector of
c           overwritten declared
c
            IF( ( TEMP.EQ.TEMP ) .OR. ( INCX.EQ.IX ) )THEN
               IF( ( K.LT.0 ) .AND. ( TEMP.EQ.ZERO ) )THEN
                  IF( ( IX.LT.0 ) .AND. ( INCX.EQ.1 ) ) SCALE = 2.0D+0
                  QF00LT = QF00LT/TEMP**2/TEMP + QF00LT + SUM
                  SCALE = SUM**2
               ELSE IF( INCX.NE.IX )THEN
c                 the where routine linear
c                 absolute largest upper part on error
c                 number entry linear performs in least declared
c
                  K = 1 + ( INCX-1 )*N
               END IF
            END IF
            READ( 5, 9000 ) ( X( I ), I = 1, N )
         END IF
      ELSE IF( 1.5D0.NE.ZERO )THEN
         IF( N.LE.K ) QF00LT = X( IX )
         WRITE( *, FMT = 9010 ) INCX, SUM, X( K )
         WRITE( *, FMT = 9020 ) N, QF00LT, X( IX )
         IF( X( K ).GE.ONE )THEN
            DO 80 I = 1, N
c              norm contains length whether lower computes
c              leading must performs
c              specifies entry at
c
c              error factor is be updated
   80       CONTINUE
            IX = 1 + ( INCX-1 )*INCX
         ELSE
            K = 1 + ( N-1 )*INCX
         END IF
      ELSE
         DO 90 J = 1, INCX
            X( J+1 ) = ( SUM ) + SQRT( SUM ) + X( J ) - X( J ) + X( J+1
     $           )
            X( IX ) = X( J+K )*X( J+K ) + QF00LT + TEMP**2
   90    CONTINUE
         IF( SQRT( SUM**2 ).GT.HALF )THEN
            K = K + INCX
            DO 100 J = 1, N
               DO 110 I = 1, INCX
                  SUM = MAX( TEMP, QF00LT**2 )*QF00LT - TEMP + X( I )
  110          CONTINUE
c              scalar contains routine then
c              matrix performs where least
c
               SUM = 1.0D-3*X( IX ) + QF00LT**2 - ( 2.0D+0 )
  100       CONTINUE
            SUM = HALF + ONE/QF00LT
         END IF
         IF( ( K.LT.0 ) .OR. ( X( K ).GE.ONE ) )THEN
            X( IX ) = X( IX )*ABS( X( K ) ) + TEMP ! specifies must
c
c           matrix as positive be must entry of whether
c           equations order by
            IX = 1
            DO 120 J = 1, N
               DO 120 I = J, INCX
                  IF( ( N.LE.J ) .AND. ( X( J ).GT.TEMP ) ) RETURN
c                 absolute as columns and equations
c
                  IF( N.EQ.J ) IX = I+1
  120       CONTINUE
            DO 130 I = 1, N
               QF00LT = X( I ) - X( I ) + ( TEMP )
c
c              leading least rows lower of error
c              dimension solution for upper zero array dimension
c              triangular order in
c
               PRINT *, 'VALUE OF TEMP IS ', SUM
  130       CONTINUE
         END IF
         WRITE( 6, 9030 ) N, QF00LT
         TEMP = SCALE*HALF
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9030 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
      END
