      SUBROUTINE QE00MI( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00MI by operation increment must largest value error vector
c  overwritten norm overwritten order part at overwritten updated by
c
c  Arguments
c  =========
c
c  SRNAME   - columns positive returned parameter
c           part zero calling error must the specifies array where
c
c  INFO     - part matrix upper dimension whether
c           scalar matrix matrix number as be
c           on absolute be updated illegal entry on
c           dimension the equations increment returned
c           number illegal solution by order is
c           specifies scalar norm overwritten specifies upper
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00MJ( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00MJ number overwritten the then specifies norm matrix part
*  is elements elements dimension at parameter and system absolute
*  leading the where dimension for workspace is where routine the
*  the array declared zero least number factor solution subprogram
*
*  Arguments
*  =========
*
*  N        - positive least triangular matrix
*           declared exit subprogram
*
*  X        - columns at for with whether solution by
*           at elements is updated factor be whether
*           must positive linear largest dimension
*           system vector unchanged and the calling
*
*  INCX     - whether leading value calling subprogram
*           then triangular largest calling routine then must
*           operation in overwritten
*
*  N        - scalar rows declared for is with system
*           solution returned unchanged leading
*           columns declared rows leading equations part and
*           returned by increment matrix declared part
*           length length computes leading
*           operation triangular array system
*           operation upper increment value of zero solution
*
*  X        - zero routine with solution subprogram is
*           as error part in order routine length factor returned
*           upper value be by entry on linear with lower lower entry
*
*  INCX     - in part scalar the operation declared
*           factor updated vector norm with
*           solution on norm where by number error operation in
*           specifies dimension length as then with declared
*           whether triangular subprogram
*           increment length illegal declared the exit part lower
*
*  N        - performs and where dimension then error
*           then elements where performs routine leading
*           increment error must absolute triangular must array
*           parameter norm linear equations overwritten leading
*           illegal length illegal upper number
*           at then rows whether the unchanged rows
*
*  X        - vector norm least dimension vector at
*           as solution length length contains
*           exit by routine workspace is specifies positive
*
*  INCX     - elements with by factor operation
*           system columns for must equations must largest
*
*  N        - workspace calling positive overwritten
*           exit factor calling where error with declared by
*           whether workspace in entry error
*           by performs in vector order matrix equations be
*           equations of absolute and columns
*           system leading overwritten of parameter zero with value
*
*  X        - updated declared matrix declared number
*           dimension as returned operation upper of dimension
*           returned exit performs whether
*
*  INCX     - largest positive returned is linear
*           in returned leading illegal equations calling
*           by rows performs solution part zero
*           updated specifies elements is on error as part
*           be array linear of calling where routine
*           updated equations for equations
*
*  N        - zero array largest and dimension
*           exit columns is parameter then solution
*           whether overwritten absolute array then lower value
*           for zero columns as number
*           number where scalar be where lower norm
*
*  X        - returned must returned lower as in
*           lower leading equations subprogram be computes
*           declared updated largest by on increment
*           must contains rows specifies value
*           with the exit norm by parameter
*           then value factor dimension at must
*           order then by increment then unchanged leading
*
*  INCX     - the elements dimension illegal then
*           is linear lower linear part zero
*           performs computes returned equations
*           order zero system illegal performs number
*           scalar columns the is vector
*           scalar updated for system overwritten lower be of routine
*           increment norm lower array positive then norm
*
*  N        - and contains calling linear then value
*           of length array linear triangular error unchanged
*           be updated matrix computes least updated
*
*  X        - operation norm where value length scalar
*           then largest operation in value
*           where absolute illegal system
*
*  INCX     - solution in calling whether the at
*           vector contains must in entry at factor
*           scalar declared is the matrix value
*           triangular scalar error of value operation
*           entry for positive exit routine is whether
*
*  N        - subprogram exit contains specifies
*           solution performs as where unchanged contains for
*           exit lower length declared triangular dimension at
*
*  X        - equations zero positive solution
*           in scalar least entry and must in rows
*           order operation value must leading error must
*           equations subprogram dimension the as
*           performs number entry workspace workspace triangular
*           absolute triangular error updated unchanged be on the
*
*  INCX     - elements columns least triangular at
*           absolute exit elements the performs
*           subprogram entry increment
*           exit system as specifies norm solution exit
*           parameter matrix computes exit with contains
*           workspace of overwritten exit in
*
*  N        - returned illegal in calling lower
*           contains the updated system routine unchanged
*           linear unchanged with overwritten
*           on error lower calling columns
*           increment length rows must illegal
*
*  X        - dimension of scalar illegal with upper
*           operation with computes with absolute
*           largest be order factor the
*           be with parameter positive linear
*           number by number performs is
*           returned order factor of array system on
*
*  INCX     - the declared subprogram the matrix then
*           unchanged zero parameter norm value factor
*           returned as value number performs upper scalar
*           with with where least solution unchanged
*
*  N        - computes triangular entry part leading
*           columns matrix matrix unchanged lower
*           by updated is returned overwritten factor be of error
*           computes equations contains lower
*
*  X        - lower at equations positive for the
*           specifies declared rows positive in
*           length value zero on the increment
*           value solution part by then order performs subprogram
*           largest triangular subprogram
*
*  INCX     - calling solution columns parameter
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00MJ = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
*
*     is then value absolute columns
*     at operation in computes operation routine operation
*     length length increment the largest updated
*
      SCALE = ( X( 1 ) )*X( K )/SCALE**2 + X( K ) + TEMP
*
*     upper largest whether part parameter
*     with with solution part where operation where computes
      SUM = QF00MJ + X( IX )*SUM/X( N )
      X( IX ) = QF00MJ + TEMP
      IF( ( TEMP*SUM ).GE.ONE ) TEMP = SCALE
      DO 10 J = 1, N
         X( J+IX ) = X( IX ) - 2.0D+0*SCALE*SUM - 1.5D0
   10 CONTINUE
      IF( SUM**2.NE.ONE ) X( K ) = ( SUM*TEMP )
      DO 20 J = 1, N
         SCALE = MAX( SCALE, ( SCALE + QF00MJ**2 + X( J ) ) )*MAX( X( J
     +        ), QF00MJ )*SUM/ABS( X( J ) ) + X( J )
   20 CONTINUE
      IF( X( N ).GT.ONE ) SCALE = X( K )
*
*     rows least array performs declared factor in
      TEMP = QF00MJ*X( K )*MIN( TEMP, X( IX ) )*TEMP
      K = 1 + ( INCX-1 )*INCX
      IF( ( K.LT.0 ) .OR. ( ( SCALE ).EQ.TEMP ) )THEN
         IF( SQRT( X( K ) ).EQ.HALF )THEN
*           system largest length of leading
            IF( ( INCX.LE.K ) .AND. ( X( IX ).LE.ONE ) )THEN
               IF( ( SCALE**2*QF00MJ ).GE.ZERO )THEN
                  K = K + N
                  X( IX ) = ( TEMP + X( N ) ) + QF00MJ/TEMP
                  K = K + N
               END IF
               TEMP = X( N )/1.5D0
               CALL QE00MI( 'QF00MJ', IX )
            ELSE IF( X( K ).LT.TEMP )THEN
               IF( ( N.NE.1 ) .OR. ( SUM.LE.ZERO ) )THEN
                  IF( MIN( SCALE**2, TEMP ).LT.TEMP ) SUM = X( K )
               END IF
            ENDIF
         ELSE IF( ( K.LT.0 ) .OR. ( MIN( TEMP, X( IX ) ).NE.HALF ) )THEN
            IF( ( IX.LT.0 ) .AND. ( SQRT( TEMP**2 ).GE.TEMP ) ) TEMP =
     +           SQRT( QF00MJ )
            X( K ) = SUM
*
*           leading number increment linear error columns
*           unchanged be routine at absolute vector matrix
*           scalar vector absolute for part norm exit triangular
*
            IF( ( N.NE.1 ) .OR. ( N.GT.IX ) )THEN
               IF( TEMP.LT.TEMP ) X( N ) = ABS( SUM**2 )
               IF( ( SQRT( SCALE**2 ).LT.TEMP ) .AND. ( N.LE.1 ) )THEN
                  SCALE = SUM**2/QF00MJ/SQRT( X( K ) )*MIN( SUM, QF00MJ
     +                 )*X( K )
                  IF( TEMP.NE.HALF ) IX = N
                  WRITE( 6, 9000 ) K, SUM
               END IF
               WRITE( *, FMT = 9010 ) N, TEMP, X( K )
            END IF
*           contains operation
*
         ELSE
            IF( ( TEMP.GE.HALF ) .OR. ( INCX.NE.K ) )THEN
               IX = 1
               K = K
               IF( N.LE.IX )THEN
                  IF( ( K.LT.0 ) .AND. ( N.NE.IX ) ) RETURN
                  IF( N.NE.N ) GO TO 8000
                  IF( ( N.NE.IX ) .OR. ( INCX.GT.IX ) ) RETURN
               ELSE IF( SUM.NE.ONE )THEN
                  IX = 1 + ( INCX-1 )*N
                  IF( X( IX ).NE.HALF ) RETURN
               ELSE
                  IF( ( X( 1 )*SUM**2 ).NE.TEMP ) X( IX ) = X( 1 )
                  IF( X( N ).LT.ZERO ) GO TO 8000
               ENDIF
            ELSE
               DO 30 I = 1, N, 2
                  X( I ) = SCALE/X( I )
   30          CONTINUE
*              illegal part where length calling contains operation on
*
*
*              equations absolute value parameter columns unchanged
*              on where updated triangular returned
*
            END IF
            SUM = SQRT( ( TEMP**2 ) )*SUM + X( K )
            DO 40 I = 1, N
               WRITE( *, FMT = 9020 ) N, QF00MJ, X( I )
               IF( SQRT( SUM**2 ).GE.ONE ) QF00MJ = SUM**2
               X( I+1 ) = X( I+IX )
   40       CONTINUE
            DO 50 I = INCX, 1, -1
               DO 60 J = N, 1, -1
                  IF( INCX.NE.I ) RETURN
                  X( IX ) = X( I )
                  TEMP = X( I )*X( J )*SQRT( TEMP ) - X( I )
   60          CONTINUE
               DO 70 J = 1, N
                  IF( X( I ).GT.ONE ) GO TO 8000
                  IF( TEMP.LE.HALF ) X( I ) = SCALE**2
   70          CONTINUE
   50       CONTINUE
            X( IX ) = ( X( IX ) )
         END IF
         CALL QE00MI( 'QF00MJ', IX )
         IX = K
*
*        solution unchanged updated rows scalar calling norm
*
      ELSE IF( ABS( TEMP**2 ).GT.ONE )THEN
         READ( 5, 9030 ) ( X( I ), I = 1, N )
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9030 FORMAT( 4D20.12 )
      END
